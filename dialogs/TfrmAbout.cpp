#include "dialogs/TfrmAbout.h"

#include "dialogs/LtLabel.h"
#include "dialogs/addresses.h"
#include "dialogs/form_controls.h"
#include "dialogs/program_icon.h"
#include "platform_ui/bevel_panel.h"
#include "platform_ui/event_guard.h"
#include "platform_ui/fonts.h"

#include <QLabel>
#include <QPushButton>

namespace fudemaru {

namespace {

// The link label's settings as the about box stores them.
void setUpContactLink(TLightLabel &link, const QColor &buttonFace)
{
    const TFont plain{gothicFont(12), Qt::black};
    TFont lit = plain;
    lit.font.setBold(true);
    lit.font.setUnderline(true);
    const TFont pressed{gothicFont(12, true), Qt::blue};

    link.setColor(buttonFace);
    link.setFont(plain);
    link.setLightColor(buttonFace);
    link.setLightFont(lit);
    link.setLightEnabled(true);
    link.setDefaultColor(buttonFace);
    link.setDefaultFont(plain);
    link.setDefaultEnabled(true);
    link.setClickColor(buttonFace);
    link.setClickFont(pressed);
    link.setClickEnabled(true);
    link.setJumpType(jtMail);
    link.setJumpTo(contactAddress());
    link.setText(contactAddress());
}

} // namespace

TfrmAbout::TfrmAbout()
    : FormDialog(QStringLiteral("Fudemaruにつぃて"), 233, 148, TitleButtons::CloseOnly)
{
    Panel1 = new BevelPanel(BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, this);
    Panel1->setGeometry(8, 8, 217, 105);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(24, 16, 32, 32);
    Image1->setPixmap(programIcon32());

    Label1 = addLabel(Panel1, QStringLiteral("Fudemaru"), {64, 16, 137, 25}, Qt::AlignHCenter);
    Label1->setFont(gothicFont(19, true));
    // Only Label1 is centred both ways; the other texts stand at the top of their boxes.
    Label2 = addLabel(Panel1, QStringLiteral("Version 1.0"), {56, 40, 145, 17}, Qt::AlignHCenter);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3 = addLabel(Panel1, QStringLiteral("ご意見、ご感想をこちらまでお願いします"), {0, 64, 217, 17}, Qt::AlignHCenter);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    LightLabel1 = new TLightLabel(Panel1);
    LightLabel1->setGeometry(8, 80, 201, 17);
    LightLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LightLabel1->setCursor(Qt::PointingHandCursor);
    setUpContactLink(*LightLabel1, palette().color(QPalette::Button));

    Button1 = addButton(this, QStringLiteral("閉じる (&C)"), {64, 120, 105, 25});
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, guardedSlot(this, &TfrmAbout::Button1Click));
}

void TfrmAbout::Button1Click()
{
    close();
}

} // namespace fudemaru

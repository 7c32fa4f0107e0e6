#include "platform_ui/toolkit_style.h"
#include "tests/support/image_plugins.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The one icon the style reads itself is the toolkit's own, at each of its sizes, read
// without an image plugin (the toolkit's own reading loads them all).
TEST(ToolkitStyle, GivesTheMenuBarButtonTheToolkitsOwnIconWithoutImagePlugins)
{
    const fudemaru::ToolkitStyle style;
    const QProxyStyle toolkit;
    const QIcon ours = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(fudemaru::test::imagePluginsLoaded());
    const QIcon theirs = toolkit.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(theirs.isNull());
    EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
    for (const QSize &size : theirs.availableSizes())
        EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << size.width();
    EXPECT_TRUE(fudemaru::test::imagePluginsLoaded()); // the check above sees them
}

} // namespace

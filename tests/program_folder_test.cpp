#include "app/program_folder.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>

using namespace fudemaru;

namespace {

struct FolderCase {
    const char *name;
    const char *startedAs; // relative to the test's folder, "" for a bare name
    const char *folder;    // the expected program folder, relative to the test's folder
};

void PrintTo(const FolderCase &row, std::ostream *out) { *out << row.name; }

class ProgramFolder : public testing::TestWithParam<FolderCase> {};

// The installed executable lies in lib/; a learner's folder, laid out with its dictionary
// folder, holds a link to it and one to something else; bin/ holds a link to it too.
TEST_P(ProgramFolder, IsTheFolderOfThePathStartedBy)
{
    const FolderCase &row = GetParam();
    test::TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "learner/dictionary");
    std::filesystem::create_directories(root / "bin");
    dir.write("lib/fudemaru", "program");
    dir.write("lib/other", "other");
    std::filesystem::create_symlink(root / "lib/fudemaru", root / "learner/fudemaru");
    std::filesystem::create_symlink(root / "lib/other", root / "learner/other");
    std::filesystem::create_symlink(root / "lib/fudemaru", root / "bin/fudemaru");
    const QString base = QString::fromStdString(root.string()) + QLatin1Char('/');
    const QString startedAs = *row.startedAs ? base + QString::fromUtf8(row.startedAs) : QStringLiteral("fudemaru");

    EXPECT_EQ(programFolder(startedAs, base + QStringLiteral("lib/fudemaru")),
              QDir::cleanPath(base + QString::fromUtf8(row.folder)));
}

INSTANTIATE_TEST_SUITE_P(
    StartedBy, ProgramFolder,
    testing::Values(FolderCase{"the_executable", "lib/fudemaru", "lib"},
                    FolderCase{"a_link_to_it", "learner/fudemaru", "learner"},
                    FolderCase{"a_path_through_the_links_folder", "learner/../learner/fudemaru", "learner"},
                    FolderCase{"a_link_to_another_file", "learner/other", "lib"},
                    FolderCase{"a_link_in_a_folder_not_laid_out", "bin/fudemaru", "lib"},
                    FolderCase{"a_missing_path", "learner/gone", "lib"},
                    FolderCase{"a_bare_name", "", "lib"}),
    [](const testing::TestParamInfo<FolderCase> &info) { return info.param.name; });

// The launcher's word that the learner's folder could not be used: told once, naming
// both folders and the reason.
TEST(UnusableFolder, TheLaunchersWordBecomesOneMessage)
{
    qunsetenv("FUDEMARU_UNUSABLE_FOLDER");
    EXPECT_EQ(unusableFolderMessage(QStringLiteral("/usr/lib/fudemaru")), QString());

    qputenv("FUDEMARU_UNUSABLE_FOLDER", "/home/ann/.local/share/fudemaru");
    qputenv("FUDEMARU_UNUSABLE_REASON", "mkdir: cannot create directory: Permission denied %1");
    const QString message = unusableFolderMessage(QStringLiteral("/usr/lib/fudemaru"));
    EXPECT_TRUE(message.contains(QStringLiteral("/home/ann/.local/share/fudemaru"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("mkdir: cannot create directory: Permission denied %1")));
    EXPECT_TRUE(message.contains(QStringLiteral("/usr/lib/fudemaru")));
    EXPECT_FALSE(qEnvironmentVariableIsSet("FUDEMARU_UNUSABLE_FOLDER"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("FUDEMARU_UNUSABLE_REASON"));
    EXPECT_EQ(unusableFolderMessage(QStringLiteral("/usr/lib/fudemaru")), QString());
}

} // namespace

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

// The installed executable lies in lib/; a learner's folder holds a link to it and one to
// something else.
TEST_P(ProgramFolder, IsTheFolderOfThePathStartedBy)
{
    const FolderCase &row = GetParam();
    test::TempDir dir;
    const std::filesystem::path root = dir.path();
    std::filesystem::create_directories(root / "learner");
    dir.write("lib/fudemaru", "program");
    dir.write("lib/other", "other");
    std::filesystem::create_symlink(root / "lib/fudemaru", root / "learner/fudemaru");
    std::filesystem::create_symlink(root / "lib/other", root / "learner/other");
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
                    FolderCase{"a_missing_path", "learner/gone", "lib"},
                    FolderCase{"a_bare_name", "", "lib"}),
    [](const testing::TestParamInfo<FolderCase> &info) { return info.param.name; });

} // namespace

// The xlsx workbook as bytes: a zip archive put together in a folder that
// keeps nothing afterwards. Its cells are read back by openpyxl in the
// tests that run the program (xlsx.py).

#include "izvoz/Xlsx.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "izvoz/Format.h"
#include "registers/Greska.h"
#include "support/Izvestaji.h"

namespace {

class XlsxTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string ime = (std::filesystem::temp_directory_path() / "xlsx-XXXXXX").string();
        ASSERT_NE(mkdtemp(ime.data()), nullptr);
        folder = ime;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(XlsxTest, IsAZipArchiveAndLeavesItsFolderEmpty) {
    const std::string bajtovi = izvoz::Xlsx(Proizvod4Bita(), folder);
    EXPECT_EQ(bajtovi.substr(0, 4), std::string("PK\x03\x04", 4));
    EXPECT_GT(bajtovi.size(), 1000U);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(XlsxTest, AFolderThatCannotBeWrittenIsAnErrorWithItsReason) {
    try {
        (void)izvoz::Xlsx(Proizvod4Bita(), folder / "nema");
        ADD_FAILURE() << "no error";
    } catch (const Greska& greska) {
        const std::string poruka = greska.what();
        EXPECT_EQ(poruka.rfind("Xlsx nije napisan: ", 0), 0U) << poruka;
        EXPECT_NE(poruka.find("No such file or directory"), std::string::npos) << poruka;
    }
}

TEST(Xlsx, TheTemporaryFolderIsOneThatExists) {
    EXPECT_TRUE(std::filesystem::is_directory(izvoz::PrivremeniFolder()));
}

TEST(Xlsx, IsNamedLikeTheOtherFormats) {
    EXPECT_EQ(izvoz::FormatPoImenu("xlsx"), izvoz::Format::Xlsx);
    EXPECT_EQ(izvoz::FormatPoNastavku("XLSX"), izvoz::Format::Xlsx);
}

}  // namespace

#pragma once

// Workbooks made in a test: a zip archive of the given parts (libzip).

#include <gtest/gtest.h>
#include <zip.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// A zip archive of the given parts, as bytes.
inline std::string Arhiva(const std::vector<std::pair<std::string, std::string>>& delovi) {
    const QTemporaryDir folder;
    const std::string ime = folder.filePath(QStringLiteral("a.zip")).toStdString();
    int greska = 0;
    zip_t* arhiva = zip_open(ime.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &greska);
    EXPECT_NE(arhiva, nullptr);
    for (const auto& [putanja, sadrzaj] : delovi) {
        zip_source_t* izvor = zip_source_buffer(arhiva, sadrzaj.data(), sadrzaj.size(), 0);
        EXPECT_GE(zip_file_add(arhiva, putanja.c_str(), izvor, ZIP_FL_ENC_UTF_8), 0);
    }
    EXPECT_EQ(zip_close(arhiva), 0);
    std::ifstream ulaz(ime, std::ios::binary);
    return {std::istreambuf_iterator<char>(ulaz), std::istreambuf_iterator<char>()};
}

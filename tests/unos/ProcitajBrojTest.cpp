#include "unos/ProcitajBroj.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "proracun/ProcitajBroj.h"

namespace {

// The reader's white space is QChar::isSpace's, for every code point: one
// before the number and one after it are skipped exactly when Qt calls the
// character white space. Signs and digits are part of the number itself,
// surrogates no characters.
TEST(ProcitajBrojQt, TakesForWhiteSpaceWhatQCharIsSpaceDoes) {
    for (char32_t tacka = 0; tacka <= 0x10FFFF; ++tacka) {
        if (tacka == U'+' || tacka == U'-' || (tacka >= U'0' && tacka <= U'9') ||
            (tacka >= 0xD800 && tacka <= 0xDFFF)) {
            continue;
        }
        // QString::fromUcs4 would drop a U+FEFF as a byte-order mark.
        const QString znak = QStringView(QChar::fromUcs4(tacka)).toString();
        const std::optional<std::int32_t> ocekivano =
            QChar::isSpace(tacka) ? std::optional<std::int32_t>(7) : std::nullopt;
        ASSERT_EQ(proracun::ProcitajBroj((znak + u'7').toStdString()), ocekivano)
            << "U+" << std::hex << static_cast<std::uint32_t>(tacka);
        ASSERT_EQ(proracun::ProcitajBroj((QLatin1Char('7') + znak).toStdString()), ocekivano)
            << "U+" << std::hex << static_cast<std::uint32_t>(tacka);
    }
}

TEST(ProcitajBrojQt, ReadsAQStringAsItsUtf8) {
    EXPECT_EQ(ProcitajBroj(QStringLiteral(u"\u3000-12\u00A0")), -12);
    EXPECT_EQ(ProcitajBroj(QStringLiteral(u"+2147483647")), 2147483647);
    EXPECT_EQ(ProcitajBroj(QStringLiteral(u"2147483648")), std::nullopt);
    // A lone surrogate is no character, so no white space either.
    EXPECT_EQ(ProcitajBroj(QStringLiteral(u"1") + QChar(0xD800)), std::nullopt);
    EXPECT_EQ(ProcitajBroj(QString()), std::nullopt);
}

}  // namespace

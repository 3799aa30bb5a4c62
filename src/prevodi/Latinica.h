#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>

// Qt's own texts in Serbian Latin script: the Cyrillic translation written
// letter for letter in Latin, as Serbian writes the same words in both
// scripts. Only Qt's contexts (prevodi::JeKontekstQta) are translated; the
// program's own texts in Latin script are the source texts themselves, but
// for those with a count (tr's n), whose forms for 1, 2 to 4 and 5 "bit",
// "bita", "bitova" only the translation has.
class Latinica : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Loads the Cyrillic translation; false when it cannot be read.
    bool Ucitaj(const QString& cirilica);

    [[nodiscard]] QString translate(const char* kontekst, const char* izvor,
                                    const char* razjasnjenje, int n) const override;
    [[nodiscard]] bool isEmpty() const override { return cirilicom.isEmpty(); }

    // Serbian Cyrillic letters in Latin ones (љ lj, њ nj, џ dž, and in
    // capitals LJ before another capital, else Lj); other characters stay.
    [[nodiscard]] static QString Preslovi(QStringView tekst);

private:
    QTranslator cirilicom;
};

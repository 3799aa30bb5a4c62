#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>
#include <atomic>
#include <mutex>

// Qt's own texts in Serbian Latin script: the Cyrillic translation written
// letter for letter in Latin, as Serbian writes the same words in both
// scripts. Only Qt's contexts (prevodi::JeKontekstQta) are translated; the
// program's own texts in Latin script are the source texts themselves, but
// for those with a count (tr's n), whose forms for 1, 2 to 4 and 5 "bit",
// "bita", "bitova" only the translation has.
//
// The Cyrillic translation is read at the first text that needs it (safely
// from any thread, as Qt may ask from several). Until then the translator
// is empty: installed, it changes no text a window already shows, so Qt
// sends the windows no LanguageChange for it, and a start in Serbian Latin
// neither reads the translation nor sets every text again.
class Latinica : public QTranslator {
public:
    using QTranslator::QTranslator;

    // Takes the Cyrillic translation, read when first needed; false when
    // there is no file of that name.
    bool Ucitaj(const QString& cirilica);

    [[nodiscard]] QString translate(const char* kontekst, const char* izvor,
                                    const char* razjasnjenje, int n) const override;
    [[nodiscard]] bool isEmpty() const override;

    // Serbian Cyrillic letters in Latin ones (љ lj, њ nj, џ dž, and in
    // capitals LJ before another capital, else Lj); other characters stay.
    [[nodiscard]] static QString Preslovi(QStringView tekst);

private:
    // The Cyrillic translation, read on the first call.
    const QTranslator& Cirilicom() const;

    QString putanja;
    mutable std::once_flag procitana;
    mutable std::atomic<bool> ucitana = false;
    mutable QTranslator cirilicom;
};

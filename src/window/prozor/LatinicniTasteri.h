#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>

class QEvent;
class QKeyEvent;
class QMenu;
class QWidget;

// The window's access keys in Cyrillic with a Latin keyboard layout: each
// one also answers to the Latin letter on the same key of the Serbian
// keyboard (Alt+F opens "&Фајл", F in the open menu chooses "&Фајл"'s
// item of that key), as long as no access key is that letter itself.
//
// Watches the application's key events while switched on; acts only on
// those meant for its window or for one of the window's menus. The window
// must outlive it.
class LatinicniTasteri : public QObject {
public:
    explicit LatinicniTasteri(QWidget* prozor);

    void Ukljuci(bool ukljuceni);

    // The access key of a text ("&Фајл" gives 'Ф'), in capitals; a null
    // character when the text has none ("&&" is an ampersand).
    [[nodiscard]] static QChar Kljuc(const QString& tekst);

    // The letter on the same key of the Serbian keyboard: a Cyrillic
    // capital for a Latin one (F gives Ф, Y gives Ѕ), a Latin capital for a
    // Cyrillic one; a null character for any other.
    [[nodiscard]] static QChar Cirilicom(QChar latinica);
    [[nodiscard]] static QChar Latinicom(QChar cirilica);

protected:
    bool eventFilter(QObject* primalac, QEvent* dogadjaj) override;

private:
    [[nodiscard]] bool UProzoru(const QKeyEvent& taster);
    [[nodiscard]] static bool UMeniju(QMenu& meni, const QKeyEvent& taster);
    [[nodiscard]] bool JeProzora(const QObject* primalac) const;

    QPointer<QWidget> prozor;
    bool ukljuceni = false;
};

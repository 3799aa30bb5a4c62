#include "window/prozor/LatinicniTasteri.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The Serbian keyboard, key by key: the Latin layout's letter and the
// Cyrillic layout's on the same key.
constexpr std::array<std::pair<char16_t, char16_t>, 31> Tastatura{{
    {u'Q', u'Љ'}, {u'W', u'Њ'}, {u'E', u'Е'}, {u'R', u'Р'}, {u'T', u'Т'}, {u'Z', u'З'},
    {u'U', u'У'}, {u'I', u'И'}, {u'O', u'О'}, {u'P', u'П'}, {u'Š', u'Ш'}, {u'Đ', u'Ђ'},
    {u'A', u'А'}, {u'S', u'С'}, {u'D', u'Д'}, {u'F', u'Ф'}, {u'G', u'Г'}, {u'H', u'Х'},
    {u'J', u'Ј'}, {u'K', u'К'}, {u'L', u'Л'}, {u'Č', u'Ч'}, {u'Ć', u'Ћ'}, {u'Ž', u'Ж'},
    {u'Y', u'Ѕ'}, {u'X', u'Џ'}, {u'C', u'Ц'}, {u'V', u'В'}, {u'B', u'Б'}, {u'N', u'Н'},
    {u'M', u'М'},
}};

// The Latin letter a key event names: its key code for A to Z and the
// Serbian letters, which Qt gives as the capital's code point.
QChar LatinicaTastera(const QKeyEvent& taster) {
    const int kod = taster.key();
    // Codes above 0xFFFF belong to keys that are not characters, and the cast below would cut them
    // to a false letter: Qt::Key_F18 is 0x01000041 and would come out as 'A'.
    if (kod <= 0 || kod > 0xFFFF) {
        return {};
    }
    const QChar slovo(static_cast<char16_t>(kod));
    return LatinicniTasteri::Cirilicom(slovo).isNull() ? QChar() : slovo;
}

// Both states take the parents into account, so a control in a hidden or disabled container does
// not count.
bool Vidljiva(const QWidget* kontrola) { return kontrola->isVisible() && kontrola->isEnabled(); }

}  // namespace

LatinicniTasteri::LatinicniTasteri(QWidget* prozor) : QObject(prozor), prozor(prozor) {}

void LatinicniTasteri::Ukljuci(bool ukljuceni) {
    // Repeated calls with the same value stop here; installing a filter again would move it ahead
    // of the application's other filters.
    if (ukljuceni == this->ukljuceni) {
        return;
    }
    this->ukljuceni = ukljuceni;
    if (ukljuceni) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

QChar LatinicniTasteri::Kljuc(const QString& tekst) {
    // The bound leaves out a final ampersand, which has no letter after it, and an empty text. In
    // "&&&Фајл" the first two ampersands are skipped as a pair and the third gives Ф.
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst.at(i) != u'&') {
            continue;
        }
        if (tekst.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return tekst.at(i + 1).toUpper();
    }
    return {};
}

// Expects a capital: 'f' finds nothing, so callers raise the case first. Letters that look alike
// in the two scripts are different code points and do not match each other.
QChar LatinicniTasteri::Cirilicom(QChar latinica) {
    for (const auto& [latinicom, cirilicom] : Tastatura) {
        if (latinica == latinicom) {
            return cirilicom;
        }
    }
    return {};
}

QChar LatinicniTasteri::Latinicom(QChar cirilica) {
    for (const auto& [latinicom, cirilicom] : Tastatura) {
        if (cirilica == cirilicom) {
            return latinicom;
        }
    }
    return {};
}

// The window counts as its own, and so does anything below it in the QObject tree, including menus
// and dialogs that are separate windows on the screen.
bool LatinicniTasteri::JeProzora(const QObject* primalac) const {
    for (const QObject* predak = primalac; predak != nullptr; predak = predak->parent()) {
        if (predak == prozor) {
            return true;
        }
    }
    return false;
}

bool LatinicniTasteri::eventFilter(QObject* primalac, QEvent* dogadjaj) {
    if (dogadjaj->type() != QEvent::KeyPress || prozor == nullptr || !JeProzora(primalac)) {
        return false;
    }
    const auto* taster = dynamic_cast<const QKeyEvent*>(dogadjaj);
    if (taster == nullptr) {
        return false;
    }
    if (auto* meni = qobject_cast<QMenu*>(primalac)) {
        return UMeniju(*meni, *taster);
    }
    // The comparison is exact: Alt with Shift or Ctrl is left alone.
    return taster->modifiers() == Qt::AltModifier && UProzoru(*taster);
}

// Alt and a Latin letter, which no shortcut took: the menu bar's title, the
// button or the label of the Cyrillic letter on that key, as Qt would for
// Alt and the Cyrillic letter.
bool LatinicniTasteri::UProzoru(const QKeyEvent& taster) {
    const QChar latinica = LatinicaTastera(taster);
    // A dialog whose parent is this window passes JeProzora, so without the activity check its Alt
    // letters would work the controls behind it.
    if (latinica.isNull() || !prozor->isActiveWindow()) {
        return false;
    }
    const QChar cirilica = Cirilicom(latinica);
    if (auto* traka = prozor->findChild<QMenuBar*>()) {
        for (QAction* naslov : traka->actions()) {
            if (naslov->isVisible() && naslov->isEnabled() && Kljuc(naslov->text()) == cirilica) {
                traka->setActiveAction(naslov);
                return true;
            }
        }
    }
    for (QAbstractButton* dugme : prozor->findChildren<QAbstractButton*>()) {
        if (Vidljiva(dugme) && Kljuc(dugme->text()) == cirilica) {
            dugme->setFocus(Qt::ShortcutFocusReason);
            // The click comes a moment later, when the animation releases the button, so its
            // handler runs after this key event is done.
            dugme->animateClick();
            return true;
        }
    }
    const QList<QLabel*> natpisi = prozor->findChildren<QLabel*>();
    const auto natpis = std::ranges::find_if(natpisi, [cirilica](const QLabel* natpis) {
        // The buddy is tested here because the focus goes to it below without another check.
        return natpis->buddy() != nullptr && Vidljiva(natpis) && Kljuc(natpis->text()) == cirilica;
    });
    if (natpis == natpisi.end()) {
        return false;
    }
    (*natpis)->buddy()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

// A Latin letter in an open menu: the same key as the menu's Cyrillic
// letter, unless an item has the Latin letter itself.
bool LatinicniTasteri::UMeniju(QMenu& meni, const QKeyEvent& taster) {
    if ((taster.modifiers() & ~Qt::AltModifier) != Qt::NoModifier || taster.text().size() != 1) {
        return false;
    }
    const QChar latinica = taster.text().front().toUpper();
    const QChar cirilica = Cirilicom(latinica);
    if (cirilica.isNull()) {
        return false;
    }
    bool imaCirilicom = false;
    for (const QAction* stavka : meni.actions()) {
        const QChar kljuc = Kljuc(stavka->text());
        if (kljuc == latinica) {
            return false;
        }
        imaCirilicom = imaCirilicom || kljuc == cirilica;
    }
    if (!imaCirilicom) {
        return false;
    }
    QKeyEvent zamena(
        QEvent::KeyPress, taster.key(), taster.modifiers(),
        taster.modifiers() == Qt::NoModifier ? QString(cirilica).toLower() : QString(cirilica));
    QCoreApplication::sendEvent(&meni, &zamena);
    return true;
}

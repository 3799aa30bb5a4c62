#include "window/vezba/PoljeRegistra.h"

#include <QApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QList>
#include <QPalette>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCharFormat>
#include <QVariant>
#include <algorithm>

namespace {

const char* const ImeMaske = "pogresniBitovi";

}  // namespace

PoljeRegistra::PoljeRegistra(int sirina, QWidget* roditelj) : QLineEdit(roditelj) {
    setMaxLength(sirina);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]*")), this));
    setProperty(ImeMaske, QString());
    PostaviPozadinu();
    connect(this, &QLineEdit::textEdited, this, [this] { OznaciPogresne(QString()); });
}

void PoljeRegistra::OznaciPogresne(const QString& maska) {
    setProperty(ImeMaske, maska);
    NacrtajOznake();
}

QString PoljeRegistra::Pogresni() const { return property(ImeMaske).toString(); }

QColor PoljeRegistra::BojaGreske(const QPalette& paleta) {
    constexpr int SredinaSvetline = 128;
    return paleta.color(QPalette::Base).lightness() < SredinaSvetline ? QColor(255, 120, 120)
                                                                      : QColor(190, 0, 0);
}

bool PoljeRegistra::event(QEvent* dogadjaj) {
    const bool rezultat = QLineEdit::event(dogadjaj);
    if (dogadjaj->type() == QEvent::ParentChange) {
        PostaviPozadinu();
    }
    return rezultat;
}

// The field's colours are its parent's, only the field itself in the
// AlternateBase; set again whenever the parent's palette reaches the field.
// A palette set once would keep the colours of its day.
void PoljeRegistra::PostaviPozadinu() {
    QPalette zeljena =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette();
    zeljena.setColor(QPalette::Base, zeljena.color(QPalette::AlternateBase));
    if (zeljena != palette()) {
        setPalette(zeljena);
    }
}

void PoljeRegistra::changeEvent(QEvent* dogadjaj) {
    QLineEdit::changeEvent(dogadjaj);
    if (dogadjaj->type() == QEvent::PaletteChange) {
        PostaviPozadinu();
    }
    if (dogadjaj->type() == QEvent::PaletteChange || dogadjaj->type() == QEvent::StyleChange) {
        NacrtajOznake();
    }
}

// A line edit formats parts of its text only for an input method, so the
// marks go in as an input method's formats, placed from the cursor.
void PoljeRegistra::NacrtajOznake() {
    const QString maska = Pogresni();
    QTextCharFormat pogresan;
    pogresan.setForeground(BojaGreske(palette()));
    pogresan.setFontUnderline(true);
    pogresan.setFontWeight(QFont::Bold);
    QList<QInputMethodEvent::Attribute> oznake;
    const qsizetype duzina = std::min(maska.size(), text().size());
    for (qsizetype i = 0; i < duzina; ++i) {
        if (maska.at(i) == u'1') {
            oznake.append({QInputMethodEvent::TextFormat, static_cast<int>(i) - cursorPosition(), 1,
                           pogresan});
        }
    }
    QInputMethodEvent dogadjaj(QString(), oznake);
    QApplication::sendEvent(this, &dogadjaj);
}

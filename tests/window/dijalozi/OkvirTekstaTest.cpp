// The help and About: their texts keep their own lines and their box fits
// the screen at every zoom step, scrolling when the text is taller.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "window/ProbniProzor.h"
#include "window/dijalozi/OkvirTeksta.h"
#include "window/dijalozi/Tekstovi.h"
#include "window/izgled/Raspored.h"

namespace {

QScreen* Ekran(const char* ime) {
    for (QScreen* ekran : QGuiApplication::screens()) {
        if (ekran->name() == QLatin1String(ime)) {
            return ekran;
        }
    }
    return nullptr;
}

struct Mere {
    QString tekst;
    bool prelamaSe = true;
    QRect okvir;
    QRect ok;
    QSize potrebno;    // the text's size, its lines unbroken
    QSize vidljivo;    // the room the box gives it
    int klizanje = 0;  // how far the text scrolls
};

Mere Izmeri(const OkvirTeksta& okvir) {
    Mere mere;
    mere.tekst = okvir.Tekst()->text();
    mere.prelamaSe = okvir.Tekst()->wordWrap();
    mere.okvir = okvir.frameGeometry();
    mere.ok = QRect(okvir.Ok()->mapToGlobal(QPoint()), okvir.Ok()->size());
    mere.potrebno = okvir.Tekst()->sizeHint();
    mere.vidljivo = okvir.Klizanje()->viewport()->size();
    mere.klizanje = okvir.Klizanje()->verticalScrollBar()->maximum();
    return mere;
}

// On both screens, at 100 % and at the largest step up to 200 % that fits
// (200 % on 1920 x 1200, 125 % on 1280 x 1024): inside the available area,
// OK too, every line whole and unbroken; on the large screen at 200 % the
// whole help shows without scrolling.
TEST(OkvirTeksta, HelpAndAboutFitTheScreenAtEveryStep) {
    struct Stavka {
        const char* ime;
        QString tekst;
    };
    const Stavka stavke[] = {{"About", tekstovi::TekstAutora()},
                             {"ZnAp", tekstovi::TekstZnakIAp()},
                             {"PotK", tekstovi::TekstPotpuniKomplement()}};
    for (const char* imeEkrana : {"Veliki", "Mali"}) {
        QScreen* ekran = Ekran(imeEkrana);
        ASSERT_NE(ekran, nullptr);
        for (const int procenat : {100, 200}) {
            Prozor prozor;
            prozor.setScreen(ekran);
            prozor.move(ekran->geometry().topLeft());
            prozor.show();
            prozor.UvecajDo(procenat);
            for (const Stavka& stavka : stavke) {
                SCOPED_TRACE(std::string(imeEkrana) + " " + std::to_string(prozor.Uvecanje()) +
                             " % " + stavka.ime);
                Mere mere;
                QTimer::singleShot(0, [&mere] {
                    auto* okvir = qobject_cast<OkvirTeksta*>(QApplication::activeModalWidget());
                    ASSERT_NE(okvir, nullptr);
                    mere = Izmeri(*okvir);
                    okvir->Ok()->click();
                });
                prozor.findChild<QAction*>(QString::fromLatin1(stavka.ime))->trigger();
                const QRect dostupno = ekran->availableGeometry();
                EXPECT_EQ(mere.tekst, stavka.tekst);
                EXPECT_FALSE(mere.prelamaSe);
                EXPECT_TRUE(dostupno.contains(mere.okvir))
                    << mere.okvir.x() << ',' << mere.okvir.y();
                EXPECT_TRUE(dostupno.contains(mere.ok));
                EXPECT_GE(mere.vidljivo.width(), mere.potrebno.width());
                if (mere.vidljivo.height() < mere.potrebno.height()) {
                    EXPECT_GE(mere.klizanje, mere.potrebno.height() - mere.vidljivo.height());
                }
                if (prozor.Uvecanje() == 200) {
                    EXPECT_GE(mere.vidljivo.height(), mere.potrebno.height());
                }
            }
        }
    }
}

// The application's font at 200 % on the 1280 x 1024 screen: the help is
// taller than the screen and scrolls, OK stays on it; a line wider than the
// screen breaks at its width, and nothing scrolls sideways.
TEST(OkvirTeksta, ATallTextScrollsAndAWideLineBreaksAtTheScreensWidth) {
    QScreen* mali = Ekran("Mali");
    ASSERT_NE(mali, nullptr);
    const QFont pocetni = QApplication::font();
    QApplication::setFont(Raspored::Skaliraj(pocetni, 200));
    QWidget roditelj;
    roditelj.setScreen(mali);
    roditelj.move(mali->geometry().topLeft());
    roditelj.show();
    const QRect dostupno = mali->availableGeometry();

    OkvirTeksta visok(tekstovi::TekstZnakIAp(), QStringLiteral("Znak i apsolutna vrednost"),
                      &roditelj);
    visok.show();
    QApplication::processEvents();
    const Mere uVisokom = Izmeri(visok);
    EXPECT_FALSE(uVisokom.prelamaSe);
    EXPECT_TRUE(dostupno.contains(uVisokom.okvir));
    EXPECT_TRUE(dostupno.contains(uVisokom.ok));
    EXPECT_LT(uVisokom.vidljivo.height(), uVisokom.potrebno.height());
    EXPECT_GE(uVisokom.klizanje, uVisokom.potrebno.height() - uVisokom.vidljivo.height());
    EXPECT_GE(uVisokom.vidljivo.width(), uVisokom.potrebno.width());

    QString dug;
    for (int i = 0; i < 60; ++i) {
        dug += QStringLiteral("registar ");
    }
    OkvirTeksta sirok(QStringLiteral("Kratak red\n") + dug, QStringLiteral("Proba"), &roditelj);
    sirok.show();
    QApplication::processEvents();
    const Mere uSirokom = Izmeri(sirok);
    EXPECT_TRUE(uSirokom.prelamaSe);
    EXPECT_TRUE(dostupno.contains(uSirokom.okvir));
    EXPECT_TRUE(dostupno.contains(uSirokom.ok));
    EXPECT_FALSE(sirok.Klizanje()->horizontalScrollBar()->isVisible());
    EXPECT_LE(sirok.Tekst()->width(), sirok.Klizanje()->viewport()->width());

    QApplication::setFont(pocetni);
}

}  // namespace

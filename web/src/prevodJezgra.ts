// The core's texts, which the WebAssembly module writes in Serbian Latin
// (the table's comments and headers, the panel's names and template, the errors and
// their captions, the exercise's reasons and messages), in the language in
// force, looked up as the window looks them up: by the same contexts and
// sources of translations/*.ts.

// The contexts a core text may belong to, in the order they are tried.
const KontekstiJezgra = ["proracun", "jezgro", "vezba", "izvoz"];

const NijeNapisan = "Xlsx nije napisan: ";

// The template with %1 to %9 replaced by the values, each at once, as
// Qt's arg() with several values does.
function PopuniSablon(sablon: string, vrednosti: string[]): string {
    return sablon.replace(/%([1-9])/g, (ceo, broj: string) => vrednosti[Number(broj) - 1] ?? ceo);
}

// A text of the core, of the run, of the exercise or of the writers in the
// language in force; any other text as it is.
function PrevediJezgro(tekst: string): string {
    if (tekst.startsWith(NijeNapisan)) {
        return PopuniSablon(Prevedi("izvoz", "Xlsx nije napisan: %1"), [tekst.slice(NijeNapisan.length)]);
    }
    for (const kontekst of KontekstiJezgra) {
        const prevod = Prevedi(kontekst, tekst);
        if (prevod !== tekst) {
            return prevod;
        }
    }
    return tekst;
}

// The exercise's texts as the core asks for them: a text, or with broj
// the form of a text with a count.
function PrevodilacVezbe(izvor: string, broj?: number): string {
    return broj === undefined ? PrevediJezgro(izvor) : PrevediBroj("vezba", izvor, broj);
}

function PrevediPoruku(poruka: Poruka): Poruka {
    return { tekst: PrevediJezgro(poruka.tekst), naslov: PrevediJezgro(poruka.naslov) };
}

function PrevediNeuspeh(neuspeh: Neuspeh): Neuspeh {
    return { poruka: PrevediPoruku(neuspeh.poruka), polje: neuspeh.polje };
}

// The report with its panel lines (made from their parts), headers,
// comments and the writers' names in the language in force; the bits and
// the marks stay.
function PrevediIzvestaj<T extends Izvestaj>(izvestaj: T): T {
    const sablonPanela = Prevedi("proracun", izvestaj.sablonPanela);
    const delovi = izvestaj.delovi.map(([ime, vrednost, binarno]) => [PrevediJezgro(ime), vrednost, binarno]);
    return {
        ...izvestaj,
        sablonPanela,
        delovi,
        panel: delovi.map((deo) => PopuniSablon(sablonPanela, deo)),
        zaglavlja: izvestaj.zaglavlja.map(PrevediJezgro),
        redovi: izvestaj.redovi.map((red) => red.length > izvestaj.brojPolja + 1
            ? [...red.slice(0, -1), PrevediJezgro(red[red.length - 1])] : red),
        ...(izvestaj.naslov === undefined ? {} : { naslov: PrevediJezgro(izvestaj.naslov) }),
        ...(izvestaj.imeLista === undefined ? {} : { imeLista: PrevediJezgro(izvestaj.imeLista) }),
        ...(izvestaj.jezik === undefined ? {} : {
            jezik: Prevedi("proracun", izvestaj.jezik, "BCP 47 tag of the documents written"),
        }),
    };
}

function PrevediOpisVezbe(opis: OpisVezbe): OpisVezbe {
    return {
        ...opis,
        komentari: opis.komentari.map(PrevediJezgro),
        komentar: opis.komentar.map(PrevediJezgro),
        razlog: opis.razlog.map(PrevediJezgro),
    };
}

// What is left of a comment when case, blanks and a final full stop are
// set aside.
function UporediviKomentar(komentar: string): string {
    return komentar.toLowerCase().replace(/\s+/gu, "").replace(/\.$/u, "");
}

// The comment chosen or typed, as the core knows it: the source text of
// the procedure's comment whose translation it is, the translation in the
// language in force typed in any case, with any blanks and with or without
// the final full stop, one in the other language as the list offered it (a
// row begun before the language changed); else as it is.
function KomentarJezgra(komentar: string, komentari: string[]): string {
    if (komentar === "" || komentari.includes(komentar)) {
        return komentar;
    }
    const upisan = UporediviKomentar(komentar);
    const jezik = TrenutniJezik();
    const izvor = komentari.find((tekst) => (["en", "sr-Cyrl"] as Jezik[]).some((drugi) =>
        KontekstiJezgra.some((kontekst) => {
            const prevod = PrevodNa(drugi, kontekst, tekst);
            return prevod !== undefined &&
                (prevod === komentar || (drugi === jezik && UporediviKomentar(prevod) === upisan));
        })));
    return izvor ?? komentar;
}

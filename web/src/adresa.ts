// The task in the page's address: ?zapis=zn|pk&bita=4|8|16|32&a=..&op=x|/|mod
// &b=..&ispis=ceo|koraci|vezba, the algorithms but=da (Booth's, with zapis=pk)
// and bez-restauracije=da (with sign and magnitude), as the command line's
// --but and --bez-restauracije, and the page's language,
// jezik=sr-Latn|sr-Cyrl|en (sr for sr-Latn, as on the command line). The values are outside input: a setting is
// read as the command line reads its option (an operation by any of its
// signs, names in either case) and refused with its message, an operand
// taken only as the field's text, to be read by the same reader as typed text.

interface IzAdrese {
    zapis?: string;
    bita?: string;
    op?: string;
    ispis?: string;
    a?: string;
    b?: string;
    but?: string;
    "bez-restauracije"?: string;
    jezik?: string;
}

const ImenaAdrese: (keyof IzAdrese)[] = ["zapis", "bita", "a", "op", "b", "ispis", "but", "bez-restauracije",
    "jezik"];

function ProcitajAdresu(pretraga: string): IzAdrese {
    const parametri = new URLSearchParams(pretraga);
    const izAdrese: IzAdrese = {};
    for (const ime of ImenaAdrese) {
        const vrednost = parametri.get(ime);
        if (vrednost !== null) {
            izAdrese[ime] = vrednost;
        }
    }
    return izAdrese;
}

// A value echoed in a message, cut after so many characters (code points,
// so that none is split), as the command line cuts it.
const NajduzaVrednost = 40;

function Skrati(vrednost: string): string {
    const znakovi = Array.from(vrednost);
    return znakovi.length > NajduzaVrednost ? `${znakovi.slice(0, NajduzaVrednost).join("")}…` : vrednost;
}

// The command line's signs of the operations, in lower case, and the form's
// value for each.
const OperacijaPoZnaku = new Map([
    ["x", "x"], ["*", "x"], ["/", "/"], ["\\", "/"], ["mod", "mod"], ["%", "mod"],
]);

// The language the address names, as the command line reads -j: any case.
function JezikPoImenu(ime: string): Jezik | null {
    const malo = ime.toLowerCase();
    if (malo === "sr-latn" || malo === "sr") {
        return "sr-Latn";
    }
    return malo === "sr-cyrl" ? "sr-Cyrl" : malo === "en" ? "en" : null;
}

// The page's language from the address; Serbian Latin when it names none
// or one the page does not have.
function JezikIzAdrese(pretraga: string): Jezik {
    const ime = ProcitajAdresu(pretraga).jezik;
    return (ime === undefined ? null : JezikPoImenu(ime)) ?? "sr-Latn";
}

// The settings in the form's own values, or the message for the first one
// refused, in the command line's order, the language first; the message is
// made in the language in force each time it is asked for.
function ProveriAdresu(izAdrese: IzAdrese): { izAdrese: IzAdrese; greska: (() => string) | null } {
    const procitano: IzAdrese = { a: izAdrese.a, b: izAdrese.b };
    const odbij = (tekst: () => string, vrednost: string) => ({ izAdrese: procitano,
        greska: () => Popuni(tekst(), Skrati(vrednost)) });
    if (izAdrese.jezik !== undefined) {
        const jezik = JezikPoImenu(izAdrese.jezik);
        if (jezik === null) {
            return odbij(() => Tekstovi.nepoznatJezik, izAdrese.jezik);
        }
        procitano.jezik = jezik;
    }
    if (izAdrese.zapis !== undefined) {
        const zapis = izAdrese.zapis.toLowerCase();
        if (zapis !== "zn" && zapis !== "pk") {
            return odbij(() => Tekstovi.nepoznatZapis, izAdrese.zapis);
        }
        procitano.zapis = zapis;
    }
    if (izAdrese.bita !== undefined) {
        if (!["4", "8", "16", "32"].includes(izAdrese.bita)) {
            return odbij(() => Tekstovi.nepoznataVelicina, izAdrese.bita);
        }
        procitano.bita = izAdrese.bita;
    }
    if (izAdrese.op !== undefined) {
        const op = OperacijaPoZnaku.get(izAdrese.op.toLowerCase());
        if (op === undefined) {
            return odbij(() => Tekstovi.nepoznataOperacija, izAdrese.op);
        }
        procitano.op = op;
    }
    if (izAdrese.ispis !== undefined) {
        const ispis = izAdrese.ispis.toLowerCase();
        if (!["ceo", "koraci", "vezba"].includes(ispis)) {
            return odbij(() => Tekstovi.nepoznatIspis, izAdrese.ispis);
        }
        procitano.ispis = ispis;
    }
    // Each algorithm is "da" or left out, and belongs to one representation,
    // as the command line's options do.
    for (const ime of ["but", "bez-restauracije"] as const) {
        const vrednost = izAdrese[ime];
        if (vrednost === undefined) {
            continue;
        }
        if (vrednost.toLowerCase() !== "da") {
            return { izAdrese: procitano, greska: () => Popuni(Tekstovi.nepoznataVrednost, Skrati(vrednost), ime) };
        }
        const potpuni = (procitano.zapis ?? "zn") === "pk";
        if (ime === "but" ? !potpuni : potpuni) {
            return { izAdrese: procitano, greska: () => ime === "but" ? Tekstovi.butBezPk : Tekstovi.bezRestauracijeUzPk };
        }
        procitano[ime] = "da";
    }
    return { izAdrese: procitano, greska: null };
}

// Whether the select offers the value (and it may be chosen).
function Nudi(izbor: HTMLSelectElement, vrednost: string | undefined): vrednost is string {
    return vrednost !== undefined &&
        Array.from(izbor.options).some((opcija) => opcija.value === vrednost && !opcija.disabled);
}

// The address as it came with only its language changed: a refused value
// stays there, for the one who wrote it to mend.
function ZapisiJezik(jezik: Jezik): void {
    const parametri = new URLSearchParams(location.search);
    if (jezik === "sr-Latn") {
        parametri.delete("jezik");
    } else {
        parametri.set("jezik", jezik);
    }
    try {
        history.replaceState(null, "", `?${parametri.toString()}`);
    } catch {
        // As below.
    }
}

// Keeps the address the form's task, so that it can be copied and handed
// out; a value left out (the language in Serbian Latin) is not written.
function ZapisiAdresu(vrednosti: IzAdrese): void {
    const parametri = new URLSearchParams();
    for (const ime of ImenaAdrese) {
        const vrednost = vrednosti[ime];
        if (vrednost !== undefined) {
            parametri.set(ime, vrednost);
        }
    }
    try {
        history.replaceState(null, "", `?${parametri.toString()}`);
    } catch {
        // Some browsers refuse to change a file's address; the page works on.
    }
}

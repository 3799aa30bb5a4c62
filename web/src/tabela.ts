// The procedure table: one row per step, registers in a fixed-width font with
// the bits the row changed in <b>, the whole procedure at once or one row per
// step, back, and play. Every text goes in as text, never as markup.

const IntervalPustanja = 600;

function NapraviCeliju(tekst: string, oznake: string, registar: boolean): HTMLTableCellElement {
    const celija = document.createElement("td");
    if (!registar) {
        celija.textContent = tekst;
        return celija;
    }
    celija.className = "registar";
    // Runs of marked and unmarked characters, as the writers cut them.
    let pocetak = 0;
    while (pocetak < tekst.length) {
        const oznacen = (i: number) => oznake[i] === "1";
        let kraj = pocetak + 1;
        while (kraj < tekst.length && oznacen(kraj) === oznacen(pocetak)) {
            ++kraj;
        }
        const deo = tekst.slice(pocetak, kraj);
        if (oznacen(pocetak)) {
            const b = document.createElement("b");
            b.textContent = deo;
            celija.append(b);
        } else {
            celija.append(deo);
        }
        pocetak = kraj;
    }
    return celija;
}

class TabelaPostupka {
    private izvestaj: Izvestaj | null = null;
    private prikazano = 0;
    private tajmer: number | undefined;

    // promena: after every change of what is shown or of playing;
    // poslednji: the last row has just been shown by a step; korak: a step
    // forward or back has just changed the newest row (before promena).
    constructor(
        private readonly tabela: HTMLTableElement,
        private readonly omot: HTMLElement,
        private readonly promena: () => void,
        private readonly poslednji: () => void,
        private readonly korak: () => void = () => {},
    ) {}

    get Izvestaj(): Izvestaj | null { return this.izvestaj; }
    get Prikazano(): number { return this.prikazano; }
    get Preostalo(): number { return this.izvestaj ? this.izvestaj.redovi.length - this.prikazano : 0; }
    get Pusta(): boolean { return this.tajmer !== undefined; }

    // "Korak k od N", k the newest row shown; empty before a run.
    get TekstBrojaca(): string {
        if (!this.izvestaj || this.izvestaj.redovi.length === 0) {
            return "";
        }
        return Popuni(Tekstovi.korakOd, this.prikazano - 1, this.izvestaj.redovi.length - 1);
    }

    // The newest row shown as a screen reader is told it: "Red 2: M 0011,
    // A 0000, P 0010, Bez akcije."; empty before a run.
    get OpisNajnovijeg(): string {
        if (!this.izvestaj || this.prikazano === 0) {
            return "";
        }
        const { redovi, zaglavlja, brojPolja } = this.izvestaj;
        const red = redovi[this.prikazano - 1];
        const delovi: string[] = [];
        for (let i = 1; i <= brojPolja && i < red.length; ++i) {
            if (red[i] !== "") {
                delovi.push(`${zaglavlja[i]} ${red[i]}`);
            }
        }
        // The sentence ends with its own full stop.
        const komentar = (red[red.length - 1] ?? "").trim().replace(/\.$/, "");
        if (red.length > brojPolja + 1 && komentar !== "") {
            delovi.push(komentar);
        }
        return Popuni(Tekstovi.opisReda, red[0], delovi.join(", "));
    }

    // The column headers alone, as before a run.
    Isprazni(zaglavlja: string[], brojPolja: number): void {
        this.Zaustavi();
        this.izvestaj = null;
        this.prikazano = 0;
        this.Zaglavlja(zaglavlja, brojPolja);
        this.tabela.tBodies[0].replaceChildren();
        this.promena();
    }

    // A new run: all its rows, or its first one.
    Prikazi(izvestaj: Izvestaj, celokupan: boolean): void {
        this.Zaustavi();
        this.izvestaj = izvestaj;
        this.prikazano = 0;
        this.Zaglavlja(izvestaj.zaglavlja, izvestaj.brojPolja);
        this.tabela.tBodies[0].replaceChildren();
        do {
            this.DodajRed();
        } while (celokupan && this.Preostalo > 0);
        this.PrikaziNajnoviji();
        this.promena();
    }

    // The same run with its texts in another language: the rows shown are
    // written again, so many as before, the rest still to come; a row the
    // exercise added below them stays.
    Prevedi(izvestaj: Izvestaj): void {
        if (!this.izvestaj) {
            return;
        }
        const redova = this.izvestaj.redovi.length;
        this.izvestaj = { ...izvestaj, redovi: izvestaj.redovi.slice(0, redova),
            oznake: izvestaj.oznake.slice(0, redova) };
        this.Zaglavlja(this.izvestaj.zaglavlja, this.izvestaj.brojPolja);
        const telo = this.tabela.tBodies[0];
        for (let i = 0; i < this.prikazano; ++i) {
            telo.rows[i].replaceWith(this.NapraviRed(i));
        }
    }

    // The headers alone again, before a run, in another language.
    PrevediZaglavlja(zaglavlja: string[], brojPolja: number): void {
        if (!this.izvestaj) {
            this.Zaglavlja(zaglavlja, brojPolja);
        }
    }

    // The rows not shown yet are dropped, so that no mode steps on into them.
    Ispusti(): void {
        this.Zaustavi();
        if (this.izvestaj) {
            this.izvestaj = { ...this.izvestaj, redovi: this.izvestaj.redovi.slice(0, this.prikazano),
                oznake: this.izvestaj.oznake.slice(0, this.prikazano) };
        }
        this.promena();
    }

    Sledeci(): void {
        this.Zaustavi();
        this.Korak();
    }

    Prethodni(): void {
        this.Zaustavi();
        if (this.prikazano > 1) {
            --this.prikazano;
            this.tabela.tBodies[0].lastElementChild?.remove();
            this.PrikaziNajnoviji();
            this.korak();
        }
        this.promena();
    }

    Pusti(): void {
        if (this.Pusta || this.Preostalo === 0) {
            return;
        }
        this.tajmer = window.setInterval(() => this.Korak(), IntervalPustanja);
        this.Korak();
    }

    Zaustavi(): void {
        if (this.tajmer !== undefined) {
            window.clearInterval(this.tajmer);
            this.tajmer = undefined;
            this.promena();
        }
    }

    // The body's rows, for the exercise to add its own after them.
    get Telo(): HTMLTableSectionElement { return this.tabela.tBodies[0]; }

    PrikaziNajnoviji(): void {
        this.omot.scrollTop = this.omot.scrollHeight;
    }

    private Korak(): void {
        if (this.Preostalo === 0) {
            this.Zaustavi();
            return;
        }
        this.DodajRed();
        this.PrikaziNajnoviji();
        this.korak();
        if (this.Preostalo === 0) {
            if (this.tajmer !== undefined) {
                window.clearInterval(this.tajmer);
                this.tajmer = undefined;
            }
            this.promena();
            this.poslednji();
            return;
        }
        this.promena();
    }

    private Zaglavlja(zaglavlja: string[], brojPolja: number): void {
        const red = document.createElement("tr");
        zaglavlja.forEach((tekst, i) => {
            const celija = document.createElement("th");
            celija.scope = "col";
            celija.textContent = tekst;
            if (i >= 1 && i <= brojPolja) {
                celija.className = "registar";
            }
            red.append(celija);
        });
        this.tabela.tHead?.replaceChildren(red);
    }

    private DodajRed(): void {
        if (!this.izvestaj || this.Preostalo === 0) {
            return;
        }
        this.tabela.tBodies[0].append(this.NapraviRed(this.prikazano));
        ++this.prikazano;
    }

    private NapraviRed(i: number): HTMLTableRowElement {
        const izvestaj = this.izvestaj!;
        const red = document.createElement("tr");
        const oznake = izvestaj.oznake[i] ?? [];
        izvestaj.redovi[i].forEach((tekst, celija) => {
            const registar = celija >= 1 && celija <= izvestaj.brojPolja;
            red.append(NapraviCeliju(tekst, oznake[celija] ?? "", registar));
        });
        return red;
    }
}

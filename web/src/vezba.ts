// The exercise, as the window has it: below the rows done, the next row to
// fill in, M's bits as text (M never changes), a field in each other
// register's column whatever the row shows, and a choice of comment, with
// "Korak k od N" beside the buttons. A field takes only 0 and 1, up to its
// register's width, or a lone "*". Every rule is the core's session
// (Jezgro.sesija): the page passes on what was typed and pressed and shows
// what the session says, its message in the language in force. Enter in a
// register's field moves to the next field (the comment after the last
// register); Enter in the comment checks; the buttons take Enter and Space
// as buttons do; after a wrong check the focus goes to the first wrong
// field. The rows to come stay unseen, and nothing is copied or saved until
// the last row is done.

class Vezba {
    private sesija: SesijaVezbe | null = null;
    private opis: OpisSesije | null = null;
    private polja: (HTMLInputElement | null)[] = [];
    private komentar: HTMLSelectElement | null = null;
    private unos: HTMLTableRowElement | null = null;
    private readonly proveri = PoId<HTMLButtonElement>("Proveri");
    private readonly savet = PoId<HTMLButtonElement>("Savet");
    private readonly pokazi = PoId<HTMLButtonElement>("PokaziRed");
    private readonly poruka = PoId("PorukaVezbe");
    private readonly brojac = PoId("BrojacVezbe");

    // gotova: the last row is done.
    constructor(private readonly jezgro: Jezgro, private readonly tabela: TabelaPostupka,
        private readonly gotova: () => void) {
        this.proveri.addEventListener("click", () => this.Proveri());
        this.savet.addEventListener("click", () => this.Pritisni((sesija) => sesija.savet()));
        this.pokazi.addEventListener("click", () => this.Pritisni((sesija) => sesija.pokazi()));
    }

    // Rows are still to be filled in.
    get Otvorena(): boolean { return this.opis !== null && this.opis.red < this.opis.redova; }

    // Row 0 shown, the first row to fill in below it.
    Pocni(zadatak: Zadatak, izvestaj: Izvestaj): void {
        this.Zavrsi();
        this.tabela.Prikazi(izvestaj, false);
        const sesija = this.jezgro.sesija(zadatak);
        if (JeNeuspeh(sesija)) {
            return;
        }
        if (izvestaj.redovi.length < 2) {
            sesija.delete();
            return;
        }
        this.sesija = sesija;
        this.opis = sesija.opis();
        this.NapraviUnos();
        this.OmoguciDugmad();
    }

    // The exercise in the language in force, as it stands: the comments to
    // choose from (the one chosen stays), the fields' names, the counter,
    // the message. The table's rows are the table's to write again.
    Prevedi(): void {
        if (this.Otvorena) {
            this.brojac.textContent = this.TekstBrojaca();
            this.PrevediUnos();
        }
        this.PrikaziPoruku();
    }

    private TekstBrojaca(): string {
        return Popuni(Tekstovi.korakOd, this.opis!.red, this.opis!.redova - 1);
    }

    private PrevediUnos(): void {
        const izvestaj = this.tabela.Izvestaj!;
        const opis = this.opis!;
        const brojReda = izvestaj.redovi[opis.red][0];
        this.polja.forEach((polje, registar) => {
            if (polje === null) {
                return;
            }
            polje.setAttribute("aria-label", ImePolja(brojReda, opis.imena[registar], opis.sirine[registar]));
            const opisProvere = polje.parentElement!.querySelector<HTMLElement>(".opis-provere");
            if (opisProvere !== null) {
                opisProvere.textContent = PogresniBitoviURecima(opisProvere.dataset.maska ?? "");
            }
        });
        const komentar = this.komentar!;
        komentar.setAttribute("aria-label", Popuni(Tekstovi.komentarReda, brojReda));
        opis.komentari.forEach((tekst, i) => {
            komentar.options[i + 1].text = PrevediJezgro(tekst);
        });
        komentar.parentElement!.dataset.ime = izvestaj.zaglavlja[izvestaj.zaglavlja.length - 1];
    }

    // Closes the exercise without a word; the rows not filled in stay unseen.
    Zavrsi(): void {
        const otvorena = this.Otvorena;
        this.sesija?.delete();
        this.sesija = null;
        this.opis = null;
        this.PrikaziPoruku();
        if (!otvorena) {
            return;
        }
        this.UkloniUnos();
        this.brojac.textContent = "";
        this.tabela.Ispusti();
        this.OmoguciDugmad();
    }

    private OmoguciDugmad(): void {
        for (const dugme of [this.proveri, this.savet, this.pokazi]) {
            dugme.disabled = !this.Otvorena;
        }
    }

    private NapraviUnos(): void {
        const opis = this.opis!;
        const izvestaj = this.tabela.Izvestaj!;
        const brojReda = izvestaj.redovi[opis.red][0];
        this.brojac.textContent = this.TekstBrojaca();
        const red = document.createElement("tr");
        red.className = "unos";
        const broj = document.createElement("td");
        broj.textContent = brojReda;
        red.append(broj);
        this.polja = opis.imena.map((ime, registar) => {
            const celija = document.createElement("td");
            celija.className = "registar";
            // The column's name, shown beside the field where the row stacks.
            celija.dataset.ime = ime;
            red.append(celija);
            if (!opis.trazi[registar]) {
                celija.textContent = opis.m;
                return null;
            }
            const sirina = opis.sirine[registar];
            const polje = document.createElement("input");
            polje.id = `Unos${ime}`;
            polje.className = "bitovi";
            polje.size = sirina;
            polje.maxLength = sirina;
            polje.placeholder = "_".repeat(sirina);
            polje.inputMode = "numeric";
            polje.autocomplete = "off";
            polje.spellcheck = false;
            polje.setAttribute("aria-label", ImePolja(brojReda, ime, sirina));
            polje.addEventListener("input", () => {
                const cist = Bitovi(polje.value, sirina);
                if (cist !== polje.value) {
                    polje.value = cist;
                }
                this.OznaciPogresne(celija, polje, "");
            });
            polje.addEventListener("keydown", (dogadjaj) => {
                if (dogadjaj.key === "Enter") {
                    dogadjaj.preventDefault();
                    this.Dalje(registar);
                }
            });
            celija.append(polje);
            return polje;
        });
        const celija = document.createElement("td");
        celija.dataset.ime = izvestaj.zaglavlja[izvestaj.zaglavlja.length - 1];
        const komentar = document.createElement("select");
        komentar.id = "UnosKomentar";
        komentar.className = "komentar";
        komentar.setAttribute("aria-label", Popuni(Tekstovi.komentarReda, brojReda));
        komentar.append(new Option("", "", true, true));
        // Shown in the language in force, passed on as the core writes them.
        for (const tekst of opis.komentari) {
            komentar.append(new Option(PrevediJezgro(tekst), tekst));
        }
        komentar.addEventListener("keydown", (dogadjaj) => {
            if (dogadjaj.key === "Enter") {
                dogadjaj.preventDefault();
                this.Proveri();
            }
        });
        celija.append(komentar);
        red.append(celija);
        this.komentar = komentar;
        this.unos = red;
        this.tabela.Telo.append(red);
        this.tabela.PrikaziNajnoviji();
        (this.polja.find((polje) => polje !== null) ?? komentar).focus();
    }

    private UkloniUnos(): void {
        this.unos?.remove();
        this.unos = null;
        this.komentar = null;
        this.polja = [];
    }

    private Proveri(): void {
        // M is given: the session knows its value.
        const registri = this.polja.map((polje) => polje?.value ?? "");
        const komentar = this.komentar?.value ?? "";
        this.Pritisni((sesija) => sesija.proveri({ registri, komentar }));
    }

    // A press passed on to the session, and what it says shown: the row
    // done (the next one opens, or after the last the summary stands), or
    // the marks and the field to mend.
    private Pritisni(pritisak: (sesija: SesijaVezbe) => OdzivSesije): void {
        if (!this.Otvorena) {
            return;
        }
        const sesija = this.sesija!;
        const odziv = pritisak(sesija);
        if (odziv.redZavrsen) {
            this.UkloniUnos();
            this.tabela.Sledeci();
            this.opis = sesija.opis();
            if (this.Otvorena) {
                this.NapraviUnos();
            } else {
                this.brojac.textContent = "";
                this.OmoguciDugmad();
                this.gotova();
            }
        } else {
            const oznake = sesija.oznake();
            this.polja.forEach((polje, registar) => {
                if (polje !== null) {
                    this.OznaciPogresne(polje.parentElement!, polje, oznake[registar] ?? "");
                }
            });
            if (odziv.fokus >= 0) {
                (this.polja[odziv.fokus] ?? this.komentar)?.focus();
            }
        }
        this.PrikaziPoruku();
    }

    // Enter in a field: on to the next field, or the comment.
    private Dalje(registar: number): void {
        const sledece = this.sesija?.sledecePolje(registar) ?? -1;
        (this.polja[sledece] ?? this.komentar)?.focus();
    }

    // The session's message in the language in force.
    private PrikaziPoruku(): void {
        const vrsta = this.sesija?.vrsta() ?? "";
        this.poruka.textContent = this.sesija?.poruka(PrevodilacVezbe) ?? "";
        this.poruka.className = vrsta === "" ? "napomena" : `napomena ${vrsta}`;
    }

    // Under the field, what was written with the wrong bits marked by a
    // wavy underline as well as by colour; places left empty show as "_".
    // A screen reader gets the wrong bits in words, as the field's description.
    private OznaciPogresne(celija: HTMLElement, polje: HTMLInputElement, maska: string): void {
        celija.querySelectorAll(".provera, .opis-provere").forEach((staro) => staro.remove());
        polje.removeAttribute("aria-invalid");
        polje.removeAttribute("aria-describedby");
        if (!maska.includes("1")) {
            return;
        }
        polje.setAttribute("aria-invalid", "true");
        const opis = document.createElement("div");
        opis.id = `${polje.id}Opis`;
        opis.className = "opis-provere samo-citac";
        opis.dataset.maska = maska;
        opis.textContent = PogresniBitoviURecima(maska);
        polje.setAttribute("aria-describedby", opis.id);
        const provera = document.createElement("div");
        provera.className = "provera";
        provera.setAttribute("aria-hidden", "true");
        const upisano = polje.value.length > maska.length ? polje.value
            : polje.value.padEnd(maska.length, "_");
        for (let i = 0; i < upisano.length; ++i) {
            const znak = document.createElement("span");
            znak.textContent = upisano[i];
            if (maska[i] === "1" || i >= maska.length) {
                znak.className = "pogresno";
            }
            provera.append(znak);
        }
        celija.append(provera, opis);
    }
}

// Only 0 and 1, up to the register's width, or a lone "*".
function Bitovi(tekst: string, sirina: number): string {
    return tekst === "*" ? tekst : tekst.replace(/[^01]/g, "").slice(0, sirina);
}

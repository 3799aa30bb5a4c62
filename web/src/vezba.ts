// The exercise, as the window has it: below the rows done, the next row to
// fill in, M's bits as text (M never changes), a field in each other
// register's column whatever the row shows, and a choice of comment, with
// "Korak k od N" beside the buttons. A field takes only 0 and 1, up to its
// register's width, or a lone "*"; Enter moves on to the next field not
// full and checks from the last. "Proveri" has the core's checker mark the
// wrong bits and name the slip (a field too short is named and spends no
// try), "Savet" hints in rising levels, the first with the step's reason,
// the third hint or "Pokaži red" fills the row in. A row right after a hint
// or shown is not right at the first try; the summary names the rows whose
// first check was wrong. The rows to come stay unseen, and nothing is
// copied or saved until the last row is done.

class Vezba {
    private zadatak: Zadatak | null = null;
    private opis: OpisVezbe | null = null;
    private red = 0;
    private polja: (HTMLInputElement | null)[] = [];
    private komentar: HTMLSelectElement | null = null;
    private unos: HTMLTableRowElement | null = null;
    private provereno = false;
    private nivoSaveta = 0;
    private tacnihIzPrvog = 0;
    private pokusaja = 0;
    private saveta = 0;
    private pokazanih = 0;
    private pogresniIzPrvog: number[] = [];
    // What the message says, made again in the language in force.
    private tekstPoruke: (() => string) | null = null;
    private readonly proveri = PoId<HTMLButtonElement>("Proveri");
    private readonly savet = PoId<HTMLButtonElement>("Savet");
    private readonly pokazi = PoId<HTMLButtonElement>("PokaziRed");
    private readonly poruka = PoId("PorukaVezbe");
    private readonly brojac = PoId("BrojacVezbe");

    // gotova: the last row is done.
    constructor(private readonly jezgro: Jezgro, private readonly tabela: TabelaPostupka,
        private readonly gotova: () => void) {
        this.proveri.addEventListener("click", () => this.Proveri());
        this.savet.addEventListener("click", () => this.Savet());
        this.pokazi.addEventListener("click", () => this.Pokazi());
    }

    get Otvorena(): boolean { return this.opis !== null; }

    // Row 0 shown, the first row to fill in below it.
    Pocni(zadatak: Zadatak, izvestaj: Izvestaj): void {
        this.Zavrsi();
        this.tabela.Prikazi(izvestaj, false);
        const opis = this.jezgro.vezba(zadatak);
        if (JeNeuspeh(opis) || izvestaj.redovi.length < 2) {
            return;
        }
        this.zadatak = zadatak;
        this.opis = opis;
        this.tacnihIzPrvog = this.pokusaja = this.saveta = this.pokazanih = 0;
        this.pogresniIzPrvog = [];
        this.red = 1;
        this.NapraviUnos();
        this.OmoguciDugmad();
    }

    // The exercise in the language in force, as it stands: the comments to
    // choose from (the one chosen stays), the fields' names, the counter,
    // the message. The table's rows are the table's to write again.
    Prevedi(): void {
        if (this.Otvorena) {
            const opis = this.jezgro.vezba(this.zadatak!);
            if (!JeNeuspeh(opis)) {
                this.opis = opis;
            }
            this.brojac.textContent = this.TekstBrojaca();
            this.PrevediUnos();
        }
        if (this.tekstPoruke !== null) {
            this.poruka.textContent = this.tekstPoruke();
        }
    }

    private TekstBrojaca(): string {
        return Popuni(Tekstovi.korakOd, this.red, this.opis!.prikazuje.length - 1);
    }

    private PrevediUnos(): void {
        const izvestaj = this.tabela.Izvestaj!;
        const brojReda = izvestaj.redovi[this.red][0];
        this.polja.forEach((polje, registar) => {
            if (polje === null) {
                return;
            }
            polje.setAttribute("aria-label", ImePolja(brojReda, this.opis!.imena[registar],
                this.opis!.sirine[registar]));
            const opis = polje.parentElement!.querySelector<HTMLElement>(".opis-provere");
            if (opis !== null) {
                opis.textContent = PogresniBitoviURecima(opis.dataset.maska ?? "");
            }
        });
        const komentar = this.komentar!;
        const izabran = komentar.selectedIndex;
        komentar.setAttribute("aria-label", Popuni(Tekstovi.komentarReda, brojReda));
        komentar.replaceChildren(new Option("", "", true, izabran <= 0),
            ...this.opis!.komentari.map((tekst, i) => new Option(tekst, tekst, false, i + 1 === izabran)));
        komentar.selectedIndex = izabran;
        komentar.parentElement!.dataset.ime = izvestaj.zaglavlja[izvestaj.zaglavlja.length - 1];
    }

    // The comment chosen in the list as it is now, by its place in the list.
    private Komentar(mesto: number): string {
        return mesto <= 0 ? "" : this.opis?.komentari[mesto - 1] ?? "";
    }

    // Closes the exercise without a word; the rows not filled in stay unseen.
    Zavrsi(): void {
        this.Poruka(null, "");
        if (!this.Otvorena) {
            return;
        }
        this.UkloniUnos();
        this.opis = null;
        this.zadatak = null;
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
        this.provereno = false;
        this.nivoSaveta = 0;
        this.brojac.textContent = this.TekstBrojaca();
        const red = document.createElement("tr");
        red.className = "unos";
        const broj = document.createElement("td");
        broj.textContent = izvestaj.redovi[this.red][0];
        red.append(broj);
        this.polja = opis.imena.map((ime, registar) => {
            const celija = document.createElement("td");
            celija.className = "registar";
            // The column's name, shown beside the field where the row stacks.
            celija.dataset.ime = ime;
            red.append(celija);
            if (ime === "M") {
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
            polje.setAttribute("aria-label", ImePolja(izvestaj.redovi[this.red][0], ime, opis.sirine[registar]));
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
                    this.Dalje(polje);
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
        komentar.setAttribute("aria-label", Popuni(Tekstovi.komentarReda, izvestaj.redovi[this.red][0]));
        komentar.append(new Option("", "", true, true));
        for (const tekst of opis.komentari) {
            komentar.append(new Option(tekst, tekst));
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

    // The row being filled becomes an ordinary row; the next one opens, or
    // after the last one the summary stands.
    private ZavrsiRed(): void {
        this.UkloniUnos();
        this.tabela.Sledeci();
        const opis = this.opis!;
        if (this.red + 1 < opis.prikazuje.length) {
            ++this.red;
            this.NapraviUnos();
            return;
        }
        const brojevi = [opis.prikazuje.length - 1, this.tacnihIzPrvog, this.pokusaja, this.saveta,
            this.pokazanih];
        const pogresni = this.pogresniIzPrvog.map(String);
        this.Poruka(() => {
            const sazetak = Popuni(Tekstovi.gotova, ...brojevi);
            if (pogresni.length === 0) {
                return sazetak;
            }
            return `${sazetak} ${Popuni(pogresni.length === 1 ? Tekstovi.pogresanRed : Tekstovi.pogresniRedovi,
                Nabroj(pogresni))}`;
        }, "");
        this.opis = null;
        this.zadatak = null;
        this.OmoguciDugmad();
        this.gotova();
    }

    private Proveri(): void {
        if (!this.Otvorena) {
            return;
        }
        const opis = this.opis!;
        const zadatak = this.zadatak!;
        const red = this.red;
        // M is given: it stands in the row as its value.
        const registri = this.polja.map((polje, registar) => polje?.value ??
            (opis.imena[registar] === "M" ? opis.m : ""));
        const mesto = this.komentar?.selectedIndex ?? 0;
        // The same check again gives its words in the language in force.
        const proveri = () => this.jezgro.proveri(zadatak, red, { registri, komentar: this.Komentar(mesto) });
        const provera = proveri();
        if (JeNeuspeh(provera)) {
            this.Poruka(() => TekstProvere(proveri(), this.opis?.imena ?? []), "lose");
            return;
        }
        if (provera.kratki.length > 0) {
            this.polja.forEach((polje) => polje !== null && this.OznaciPogresne(polje.parentElement!, polje, ""));
            this.Poruka(() => TekstProvere(proveri(), this.opis?.imena ?? []), "lose");
            return;
        }
        ++this.pokusaja;
        // A row right after a hint, or at a later try, is not right at the first.
        const prvi = !this.provereno && this.nivoSaveta === 0;
        if (!this.provereno && !provera.tacan) {
            this.pogresniIzPrvog.push(this.red);
        }
        this.provereno = true;
        if (provera.tacan) {
            this.tacnihIzPrvog += prvi ? 1 : 0;
            this.ZavrsiRed();
            if (this.Otvorena) {
                this.Poruka(() => Tekstovi.tacno, "dobro");
            }
            return;
        }
        this.polja.forEach((polje, registar) => {
            if (polje !== null) {
                this.OznaciPogresne(polje.parentElement!, polje, provera.pogresniBitovi[registar]);
            }
        });
        const imena = opis.imena;
        this.Poruka(() => TekstProvere(proveri(), imena), "lose");
    }

    // Enter in a field: on to the next field of the row not full, or the check.
    private Dalje(polje: HTMLInputElement): void {
        const mesto = this.polja.indexOf(polje);
        const sledece = this.polja.slice(mesto + 1).find((p) => p !== null && !Pun(p));
        if (sledece) {
            sledece.focus();
            return;
        }
        this.Proveri();
    }

    private Savet(): void {
        if (!this.Otvorena) {
            return;
        }
        ++this.saveta;
        ++this.nivoSaveta;
        const red = this.red;
        if (this.nivoSaveta === 1) {
            const opis = this.opis!;
            this.Poruka(() => Popuni(Tekstovi.ovajKorak, (this.opis ?? opis).komentar[red].trim(),
                (this.opis ?? opis).razlog[red]), "");
            return;
        }
        if (this.nivoSaveta === 2) {
            const menjaju = this.opis!.menjaju[red];
            this.Poruka(() => (menjaju.length === 0 ? Tekstovi.neMenjaSe
                : Popuni(Tekstovi.menjajuSe, menjaju.join(Tekstovi.zarez))), "");
            return;
        }
        this.Pokazi();
    }

    private Pokazi(): void {
        if (!this.Otvorena) {
            return;
        }
        ++this.pokazanih;
        this.Poruka(null, "");
        this.ZavrsiRed();
    }

    private Poruka(tekst: (() => string) | null, vrsta: "" | "dobro" | "lose"): void {
        this.tekstPoruke = tekst;
        this.poruka.textContent = tekst === null ? "" : tekst();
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

// The checker's verdict on a wrong row in words: "Netačno.", the wrong
// registers with their bits, the comment, the slip; or the message that
// stopped the check.
function TekstProvere(provera: ProveraReda | Neuspeh, imena: string[]): string {
    if (JeNeuspeh(provera)) {
        return provera.poruka.tekst;
    }
    if (provera.kratki.length > 0) {
        return provera.kratki.join(" ");
    }
    const delovi = [Tekstovi.netacno];
    if (provera.pogresni.length > 0) {
        delovi.push(PogresniURecima(provera.pogresni, imena, provera.pogresniBitovi));
    }
    if (!provera.komentarTacan) {
        delovi.push(Tekstovi.komentarNijeTacan);
    }
    if (provera.poruka !== "") {
        delovi.push(provera.poruka);
    }
    return delovi.join(" ");
}

// Only 0 and 1, up to the register's width, or a lone "*".
function Bitovi(tekst: string, sirina: number): string {
    return tekst === "*" ? tekst : tekst.replace(/[^01]/g, "").slice(0, sirina);
}

// Every place written, or "*".
function Pun(polje: HTMLInputElement): boolean {
    return polje.value.length === polje.maxLength || polje.value === "*";
}

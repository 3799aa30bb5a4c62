// The page: the window's settings as form controls, fields A and B, the
// operation button, the panels and the table, all run by the core, in the
// language chosen above them.

const ZnakOperacije: Record<string, string> = { x: "X", "/": "\\", mod: "mod" };

class Stranica {
    private readonly forma = PoId<HTMLFormElement>("Forma");
    private readonly zapis = PoId<HTMLSelectElement>("Zapis");
    private readonly velicina = PoId<HTMLSelectElement>("Velicina");
    private readonly operacija = PoId<HTMLSelectElement>("Operacija");
    private readonly ispis = PoId<HTMLSelectElement>("NacinIspisa");
    private readonly but = PoId<HTMLInputElement>("But");
    private readonly bezRestauracije = PoId<HTMLInputElement>("BezRestauracije");
    private readonly polja = { A: PoId<HTMLInputElement>("A"), B: PoId<HTMLInputElement>("B") };
    private readonly porukePolja = { A: PoId("PorukaA"), B: PoId("PorukaB") };
    private readonly porukaRacuna = PoId("PorukaRacuna");
    private readonly obavestenje = PoId("Obavestenje");
    private readonly dugme = PoId<HTMLButtonElement>("IzvrsiOperaciju");
    private readonly omot = PoId("OmotTabele");
    private readonly info = PoId("Info");
    private readonly osnovne = PoId("OsnovnaInformacije");
    private readonly koraci = PoId("Koraci");
    private readonly sledeca = PoId<HTMLButtonElement>("Sledeca");
    private readonly prethodna = PoId<HTMLButtonElement>("Prethodna");
    private readonly pusti = PoId<HTMLButtonElement>("Pusti");
    private readonly brojac = PoId("BrojacKoraka");
    private readonly poslednjiKorak = PoId("PoslednjiKorak");
    // Each step's new row, for a screen reader (the counter says the step).
    private readonly najavaKoraka = PoId("NajavaKoraka");
    private readonly kopiraj = PoId<HTMLButtonElement>("Kopiraj");
    private readonly sacuvaj = Array.from(PoId("Sacuvaj").querySelectorAll("button"));
    private readonly porukaIzvoza = PoId("PorukaIzvoza");
    private readonly tabela: TabelaPostupka;
    private readonly vezba: Vezba;
    private readonly kontroleVezbe = PoId("Vezba");
    private readonly jezik = PoId<HTMLSelectElement>("Jezik");
    // The messages shown, each made again in the language in force.
    private readonly poruke = new Map<HTMLElement, () => string>();
    // The address refused a value and nothing has been changed since.
    private adresaOdbijena = false;
    // The panel's lines of the last run: in the exercise the result waits
    // for the last row.
    private panel: string[] = [];
    // An operand from the address until its field is edited: a field keeps
    // no line breaks, and the text must be read as it was given.
    private readonly izAdrese: { A?: string; B?: string } = {};
    // The task of the table shown, for copying and saving.
    private zadatak: Zadatak | null = null;

    constructor(private readonly jezgro: Jezgro) {
        this.tabela = new TabelaPostupka(PoId("Prikaz"), this.omot,
            () => this.PostaviKorake(), () => {
                this.Napisi(this.poslednjiKorak, () => this.jezgro.poruke().poslednjiKorak.tekst);
            }, () => this.Napisi(this.najavaKoraka, () => this.tabela.OpisNajnovijeg));
        this.vezba = new Vezba(jezgro, this.tabela, () => {
            this.info.textContent = this.panel.join("\n");
            this.PostaviKorake();
            // The row's fields and the exercise's buttons are gone: the
            // focus goes to the table, not to the page's body.
            this.omot.focus();
        });
    }

    Pocni(): void {
        // A value the form does not offer runs nothing and leaves the
        // address as it came, for the one who wrote it to mend.
        const { izAdrese, greska } = ProveriAdresu(ProcitajAdresu(location.search));
        const trazeno = this.PopuniIzAdrese(izAdrese);
        this.PostaviPodesavanja();
        this.PraznaTabela();
        this.Povezi();
        this.jezik.value = TrenutniJezik();
        if (greska !== null) {
            this.Napisi(this.porukaRacuna, greska);
            this.adresaOdbijena = true;
            return;
        }
        if (trazeno) {
            this.Izvrsi(false);
            // How long a task in the address takes to show, from the page's opening.
            performance.mark("zadatak-iz-adrese");
        }
        this.ZapisiAdresu();
    }

    // Fills the form from the address; true when it names a task to run.
    private PopuniIzAdrese(izAdrese: IzAdrese): boolean {
        if (Nudi(this.zapis, izAdrese.zapis)) {
            this.zapis.value = izAdrese.zapis;
        }
        this.but.checked = izAdrese.but === "da";
        this.bezRestauracije.checked = izAdrese["bez-restauracije"] === "da";
        this.PostaviPodesavanja();
        for (const [izbor, vrednost] of [[this.velicina, izAdrese.bita], [this.operacija, izAdrese.op],
            [this.ispis, izAdrese.ispis]] as [HTMLSelectElement, string | undefined][]) {
            if (Nudi(izbor, vrednost)) {
                izbor.value = vrednost;
            }
        }
        for (const ime of ["A", "B"] as const) {
            const tekst = ime === "A" ? izAdrese.a : izAdrese.b;
            if (tekst !== undefined) {
                this.polja[ime].value = tekst;
                if (this.polja[ime].value !== tekst) {
                    this.izAdrese[ime] = tekst;
                }
            }
        }
        return izAdrese.a !== undefined || izAdrese.b !== undefined;
    }

    private Povezi(): void {
        this.forma.addEventListener("submit", (dogadjaj) => {
            dogadjaj.preventDefault();
            this.Izvrsi(true);
        });
        for (const ime of ["A", "B"] as const) {
            this.polja[ime].addEventListener("input", () => {
                delete this.izAdrese[ime];
                this.OcistiPoruku(ime);
                this.dugme.disabled = false;
                this.ZapisiAdresu();
            });
        }
        this.zapis.addEventListener("change", () => this.Promena(false));
        // Another algorithm in force is another procedure: its rows go, as
        // the window's do.
        for (const izbor of [this.but, this.bezRestauracije]) {
            // Booth's unchecked under its product gives way to division, as
            // the switch to two's complement does, and keeps the table.
            izbor.addEventListener("change", () => {
                // The check has already moved: the algorithm before is the
                // one with it as it was.
                izbor.checked = !izbor.checked;
                const pre = this.Algoritam();
                izbor.checked = !izbor.checked;
                const operacija = this.operacija.value;
                this.Promena(false);
                if (pre !== this.Algoritam() && this.operacija.value === operacija) {
                    this.PraznaTabela();
                }
            });
        }
        this.velicina.addEventListener("change", () => this.Promena(true));
        this.operacija.addEventListener("change", () => this.Promena(true));
        this.ispis.addEventListener("change", () => {
            this.tabela.Zaustavi();
            this.vezba.Zavrsi();
            this.dugme.disabled = false;
            this.PostaviKorake();
            this.ZapisiAdresu();
        });
        this.jezik.addEventListener("change", () => this.PromeniJezik(this.jezik.value as Jezik));
        this.sledeca.addEventListener("click", () => this.tabela.Sledeci());
        this.prethodna.addEventListener("click", () => {
            this.Napisi(this.poslednjiKorak, null);
            this.tabela.Prethodni();
        });
        this.pusti.addEventListener("click", () => {
            if (this.tabela.Pusta) {
                this.tabela.Zaustavi();
            } else {
                this.tabela.Pusti();
            }
        });
        this.kopiraj.addEventListener("click", async () => {
            if (this.zadatak) {
                const tekst = await Kopiraj(this.jezgro, this.zadatak, this.tabela.Prikazano);
                this.Napisi(this.porukaIzvoza, tekst === Tekstovi.kopirano ? () => Tekstovi.kopirano
                    : tekst === Tekstovi.kopiranjeNijeUspelo ? () => Tekstovi.kopiranjeNijeUspelo : () => tekst);
            }
        });
        for (const dugme of this.sacuvaj) {
            dugme.addEventListener("click", () => {
                if (this.zadatak) {
                    const tekst = Preuzmi(this.jezgro, this.zadatak, dugme);
                    this.Napisi(this.porukaIzvoza, () => tekst);
                }
            });
        }
    }

    // The page in another language, the task and everything shown kept: the
    // document's texts, the settings' panel, the run shown (its rows so far,
    // the exercise as it stands) and the messages, all made again.
    private PromeniJezik(jezik: Jezik): void {
        PostaviJezik(jezik);
        PrevediDokument();
        this.PostaviPodesavanja();
        if (this.zadatak !== null) {
            const ishod = this.jezgro.izracunaj(this.zadatak);
            if (!JeNeuspeh(ishod)) {
                this.panel = ishod.panel;
                this.info.textContent = (this.vezba.Otvorena ? ishod.panel.slice(0, 2) : ishod.panel).join("\n");
                this.tabela.Prevedi(ishod);
            }
        } else {
            this.tabela.PrevediZaglavlja(...this.ZaglavljaPraznog());
        }
        this.vezba.Prevedi();
        for (const [element, tekst] of this.poruke) {
            element.textContent = tekst();
        }
        this.PostaviKorake();
        if (this.adresaOdbijena) {
            ZapisiJezik(jezik);
        } else {
            this.ZapisiAdresu();
        }
    }

    // A message in the element, or none.
    private Napisi(element: HTMLElement, tekst: (() => string) | null): void {
        if (tekst === null) {
            this.poruke.delete(element);
            element.textContent = "";
            return;
        }
        this.poruke.set(element, tekst);
        element.textContent = tekst();
    }

    // A setting changed; a new operation or word size also empties the
    // table, as the window does.
    private Promena(isprazni: boolean): void {
        this.tabela.Zaustavi();
        this.vezba.Zavrsi();
        this.PostaviPodesavanja();
        this.dugme.disabled = false;
        if (isprazni) {
            this.PraznaTabela();
        }
        this.ZapisiAdresu();
    }

    // What follows from the settings: multiplication only in sign and
    // magnitude (with the window's notice), or with Booth's algorithm in two's
    // complement too; non-restoring division only in sign and magnitude (its
    // check kept); the button's text, the panel.
    private PostaviPodesavanja(): void {
        const potpuni = this.zapis.value === "pk";
        const bezMnozenja = potpuni && !this.but.checked;
        const mnozenje = this.operacija.querySelector<HTMLOptionElement>('option[value="x"]')!;
        mnozenje.disabled = bezMnozenja;
        if (bezMnozenja && this.operacija.value === "x") {
            this.operacija.value = "/";
        }
        this.bezRestauracije.disabled = potpuni;
        this.obavestenje.hidden = !bezMnozenja;
        // Written only when it changes: a status region says each new
        // text, and two's complement keeps its notice through a change of
        // size or operation.
        const obavestenje = bezMnozenja ? this.jezgro.poruke().mnozenjeUPotpunomKomplementu.tekst : "";
        if (this.obavestenje.textContent !== obavestenje) {
            this.obavestenje.textContent = obavestenje;
        }
        this.dugme.textContent = ZnakOperacije[this.operacija.value];
        this.dugme.setAttribute("aria-label", Tekstovi.imeOperacije[this.operacija.value]);
        this.osnovne.textContent = this.jezgro.informacije(this.zapis.value, this.velicina.value,
            this.but.checked ? "da" : "").join("\n");
    }

    // The algorithm that runs with the settings in force: "but", "bez-restauracije" or "".
    private Algoritam(): string {
        const potpuni = this.zapis.value === "pk";
        if (potpuni && this.but.checked && this.operacija.value === "x") {
            return "but";
        }
        return !potpuni && this.bezRestauracije.checked && this.operacija.value !== "x" ? "bez-restauracije" : "";
    }

    private PraznaTabela(): void {
        this.omot.dataset.bita = this.velicina.value;
        this.zadatak = null;
        this.Napisi(this.poslednjiKorak, null);
        this.Napisi(this.najavaKoraka, null);
        this.vezba.Zavrsi();
        this.tabela.Isprazni(...this.ZaglavljaPraznog());
    }

    // The columns before a run, in the core's words.
    private ZaglavljaPraznog(): [string[], number] {
        const mnozenje = this.operacija.value === "x";
        const registri = this.Algoritam() === "but" ? ["M", "A", "P", "P-1"]
            : mnozenje ? ["M", "C", "A", "P"] : ["M", "A", "P"];
        return [[Prevedi("proracun", "Br."), ...registri, Prevedi("proracun", "Komentar")], registri.length];
    }

    private Zadatak(): Zadatak {
        return {
            zapis: this.zapis.value,
            bita: this.velicina.value,
            a: this.izAdrese.A ?? this.polja.A.value,
            op: this.operacija.value,
            b: this.izAdrese.B ?? this.polja.B.value,
            but: this.but.checked ? "da" : "",
            bezRestauracije: this.bezRestauracije.checked ? "da" : "",
        };
    }

    // naDugme: the student asked for it, and the focus leaves the button,
    // which disables itself, for what the run gave.
    private Izvrsi(naDugme: boolean): void {
        this.tabela.Zaustavi();
        this.OcistiPoruku("A");
        this.OcistiPoruku("B");
        this.Napisi(this.porukaRacuna, null);
        const zadatak = this.Zadatak();
        const ishod = this.jezgro.izracunaj(zadatak);
        if (JeNeuspeh(ishod)) {
            // The message beside what to mend; everything else stays.
            const ime = ishod.polje === "" ? "A" : ishod.polje;
            const poruka = () => {
                const ponovo = this.jezgro.izracunaj(zadatak);
                return JeNeuspeh(ponovo) ? ponovo.poruka.tekst : "";
            };
            if (ishod.polje === "") {
                this.Napisi(this.porukaRacuna, poruka);
            } else {
                this.Napisi(this.porukePolja[ime], poruka);
                this.polja[ime].setAttribute("aria-invalid", "true");
            }
            this.polja[ime].focus();
            this.polja[ime].select();
            return;
        }
        this.zadatak = zadatak;
        this.panel = ishod.panel;
        this.omot.dataset.bita = zadatak.bita;
        this.Napisi(this.poslednjiKorak, null);
        this.Napisi(this.najavaKoraka, null);
        if (this.ispis.value === "vezba") {
            this.info.textContent = ishod.panel.slice(0, 2).join("\n");
            this.vezba.Pocni(zadatak, ishod);
        } else {
            this.vezba.Zavrsi();
            this.info.textContent = ishod.panel.join("\n");
            this.tabela.Prikazi(ishod, this.ispis.value === "ceo");
        }
        this.PostaviKorake();
        if (naDugme && this.ispis.value !== "vezba") {
            this.omot.focus();
        }
        this.dugme.disabled = true;
    }

    private OcistiPoruku(ime: "A" | "B"): void {
        this.Napisi(this.porukePolja[ime], null);
        this.polja[ime].removeAttribute("aria-invalid");
    }

    private PostaviKorake(): void {
        const koraci = this.ispis.value === "koraci";
        const pusta = this.tabela.Pusta;
        this.koraci.hidden = !koraci;
        this.sledeca.disabled = !koraci || this.tabela.Preostalo === 0;
        this.prethodna.disabled = !koraci || this.tabela.Prikazano <= 1;
        this.pusti.disabled = !koraci || (!pusta && this.tabela.Preostalo === 0);
        // A step button that disables itself under the focus (the last
        // step) would drop it to the page's body: it goes to the table.
        const fokus = document.activeElement;
        if ([this.sledeca, this.prethodna, this.pusti].some((dugme) => dugme === fokus && dugme.disabled)) {
            this.omot.focus();
        }
        // A hidden button keeps no access key: "Savet" and "Sledeca" share one.
        PostaviTekstSaTasterom(this.pusti, pusta ? Tekstovi.zaustavi : Tekstovi.pusti);
        PristupniTaster(this.sledeca, koraci);
        PristupniTaster(this.prethodna, koraci);
        PristupniTaster(this.pusti, koraci);
        this.brojac.textContent = koraci ? this.tabela.TekstBrojaca : "";
        const vezba = this.ispis.value === "vezba";
        this.kontroleVezbe.hidden = !vezba;
        PristupniTaster(PoId("Proveri"), vezba);
        PristupniTaster(PoId("Savet"), vezba);
        PristupniTaster(PoId("PokaziRed"), vezba);
        // The exercise gives nothing away: no copying or saving until it ends.
        const otvorena = this.vezba?.Otvorena ?? false;
        this.kopiraj.disabled = otvorena || this.zadatak === null || this.tabela.Prikazano === 0;
        for (const dugme of this.sacuvaj) {
            dugme.disabled = otvorena || this.zadatak === null;
        }
    }

    private ZapisiAdresu(): void {
        this.adresaOdbijena = false;
        ZapisiAdresu({
            zapis: this.zapis.value,
            bita: this.velicina.value,
            a: this.izAdrese.A ?? this.polja.A.value,
            op: this.operacija.value,
            b: this.izAdrese.B ?? this.polja.B.value,
            ispis: this.ispis.value,
            // A check is written where its algorithm can run.
            but: this.but.checked && this.zapis.value === "pk" ? "da" : undefined,
            "bez-restauracije": this.bezRestauracije.checked && this.zapis.value === "zn" ? "da" : undefined,
            // Serbian Latin, the page's own, is left out of the address.
            jezik: TrenutniJezik() === "sr-Latn" ? undefined : TrenutniJezik(),
        });
    }
}

// The letter the button's text underlines, while the button is shown.
function PristupniTaster(dugme: HTMLElement, vidljivo: boolean): void {
    dugme.accessKey = vidljivo ? TasterTeksta(dugme) : "";
}

// Why the core did not start, in the student's words where it is known.
function RazlogNeucitavanja(greska: unknown, zabranjeno: boolean): string {
    if (typeof WebAssembly !== "object") {
        return Tekstovi.bezWebAssemblyja;
    }
    if (typeof NapraviJezgro !== "function") {
        return Tekstovi.nemaJezgra;
    }
    const poruka = greska instanceof Error ? greska.message : String(greska);
    const politika = zabranjeno || /Content.Security.Policy|unsafe-eval/i.test(poruka);
    return politika ? Tekstovi.zabranjenWebAssembly : poruka;
}

// The core, or the reason it cannot start.
function UcitajJezgro(): Promise<Jezgro> {
    if (typeof WebAssembly !== "object" || typeof NapraviJezgro !== "function") {
        return Promise.reject(new Error("no core"));
    }
    try {
        return NapraviJezgro().then(PrevodeceJezgro);
    } catch (greska) {
        return Promise.reject(greska);
    }
}

{
    // The language the address names, before anything is shown.
    PostaviJezik(JezikIzAdrese(location.search));
    if (TrenutniJezik() !== "sr-Latn") {
        PrevediDokument();
    }
    LatinicniTasteri();
    // The form never reloads the page, not even before the core is there.
    const forma = PoId<HTMLFormElement>("Forma");
    forma.addEventListener("submit", (dogadjaj) => dogadjaj.preventDefault());
    let zabranjeno = false;
    document.addEventListener("securitypolicyviolation", () => { zabranjeno = true; });
    UcitajJezgro().then((jezgro) => {
        const stranica = new Stranica(jezgro);
        stranica.Pocni();
        document.documentElement.dataset.spremno = "da";
    }, (greska: unknown) => {
        // Said where the form is, and the form, which cannot run, off.
        for (const kontrola of Array.from(forma.elements)) {
            (kontrola as HTMLInputElement).disabled = true;
        }
        const poruka = () => {
            PoId("PorukaRacuna").textContent = Popuni(Tekstovi.nijeUcitan, RazlogNeucitavanja(greska, zabranjeno));
        };
        poruka();
        // The language can still be chosen, for the message.
        const jezik = PoId<HTMLSelectElement>("Jezik");
        jezik.value = TrenutniJezik();
        jezik.addEventListener("change", () => {
            PostaviJezik(jezik.value as Jezik);
            PrevediDokument();
            poruka();
        });
        document.documentElement.dataset.spremno = "ne";
    });
}

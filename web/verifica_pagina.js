// Checks the one page in Debian's chromium and firefox-esr, both headless,
// driven by the same puppeteer-core: the page is opened from disk, typed at
// as a user types, and
//   - the terminal's text compared with the screen the dialogue must leave;
//   - the program's hook tells each calculation, with the values its report
//     wrote, and the panel follows it and lists the run's earlier ones;
//   - the table of search cases (tests/saidas/busca_casos.tsv, which the C++
//     lookup runs too) finds what the program finds, answered by that
//     lookup in its WebAssembly module (busca_pagina.js); a click on the chart
//     and on a table row select exactly one nucleus;
//   - the panel shows the configuration-mixing states the tables hold;
//   - the panel's level schemes of 20Ne, 24Mg and 28Si draw the table's
//     B(E2) to the lowest state as arrows 1 px wide per 10 e² fm⁴, its Q
//     beside each J^pi and the shape read from Q(2+) (prolate, oblate);
//   - the panel's level schemes of 24Mg pair the levels that camadas_medidas
//     pairs (NIVEIS.csv, from `camadas_medidas --niveis`), at its energies;
//     a level pointed at, focused by Tab or tapped on a phone is told below
//     the figure with its Jπ, energy, half-life and assignment;
//   - "Calcular aqui": 7Li, 20Ne and 24Mg computed in the page's worker give
//     the numbers and the report's texts of the native camadas_ic (its
//     states, their Q and the B(E2) and B(M1) between them; run here,
//     MC_CAMADAS_IC), 20Ne without the pn part those of `camadas_ic 10 20
//     --escala-pn 0` with the change named as the program names it; a run
//     stopped leaves the page usable; 48Cr, above the browser's limit, is
//     refused with its dimension named;
//   - the level diagrams' occupancy, read back from the page, holds Z and N
//     nucleons filled in order, the odd one in the level that camadas_medidas
//     names for that nucleus (TABLE.csv, from `camadas_medidas --tabela --csv`);
//   - a sort (by mouse and by keyboard) and the filters, with the sort state
//     in aria-sort and told in a status line;
//   - every control is reached by Tab; axe-core finds no serious or critical
//     violation;
//   - in a 390 x 844 window: no sideways scroll of the page, the terminal's
//     80 columns whole in their box, typing through the element that takes
//     an on-screen keyboard's input, a nucleus computed in the panel;
//   - no script error, and no request for anything outside the folder.
//
//   node web/verifica_pagina.js build/web TABLE.csv NIVEIS.csv
//
// MC_CHROMIUM and MC_FIREFOX name the browsers (default /usr/bin/chromium,
// /usr/bin/firefox-esr); MC_NAVEGADORES limits the run ("chromium",
// "firefox"). Prints the time from opening the page to the first question,
// and the folder's size; neither is a pass condition.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { execFileSync } = require("child_process");
const http = require("http");

const pasta = path.resolve(process.argv[2] || "build/web");
const tabelaCsv = process.argv[3];
const niveisCsv = process.argv[4];
const chromium = process.env.MC_CHROMIUM || "/usr/bin/chromium";
const firefox = process.env.MC_FIREFOX || "/usr/bin/firefox-esr";
const navegadores = (process.env.MC_NAVEGADORES || "chromium firefox").split(/\s+/).filter(Boolean);
// From disk; with MC_SERVIDOR, from a static server of the folder alone on
// this machine (porServidor below).
let url = "file://" + path.join(pasta, "index.html");
let dentro = "file://" + pasta + "/";
const camadasIc = process.env.MC_CAMADAS_IC || path.join(__dirname, "..", "build", "release", "src", "camadas_ic");

const banner = [
  "     |************************************************************|",
  "     |                                                            |",
  "     |           MODELOS NUCLEARES: Modelo de Camadas             |",
  "     |                   by Tuvamirsendakol                       |",
  "     |                                                            |",
  "     |     Predicoes para Spin, Paridade e Momento magnetico      |",
  "     |                                                            |",
  "     |************************************************************|",
  "",
];
const pedidoZ = " Digite o valor de Z (numero  atomico): ";
const pedidoA = " Digite o valor de A (numero de massa): ";
const repetir = " Desejas fazer outro calculo? (S) ou (N): ";
const pausa = "PAUSE statement executed.  Hit Return to continue";
const estadoFinal = (s) =>
  "[Fim do programa, estado de saída " + s + ". Enter: nova execução.]";
const relatorio = (linha, texto) =>
  (linha ? ["At line " + linha + " of file modelo_camadas2a.cpp (Unit 5)"] : []).concat([
    "No trace of the calls that led here is available.",
    "Run-time error: " + texto,
  ]);

// The terminal shows lines without their trailing blanks; an empty record
// (a single blank) is an empty line.
const aberturaSo = banner.concat([pedidoZ.trimEnd()]).join("\n");
function abertura(z, a, n) {
  return banner.concat([pedidoZ + z, pedidoA + a, " Numero de neutrons (N):  " + n, "", ""]);
}

const impar19 = abertura("19", "40", "21").concat([
  " [ Nucleons desemparelhados ]",
  " Dados para o Proton ........",
  " j =  1.5 s =  0.5 l =  2.",
  " mu =  0.12600002",
  "",
  " Spin: 3/2   Paridade:  1",
  " O valor do mu eh:  0.12600002 muN",
  " O valor do mu eh (por Schmidt):  0.12299995 muN",
  "",
  " Dados para o Neutron .......",
  "",
  " Spin: 7/2   Paridade:  -1",
  " O valor do mu eh:  -1.91 muN",
  " O valor do mu eh (por Schmidt):  -1.915 muN",
  "",
  "",
  " Resultados finais combinados .....................",
  "",
  " Possiveis Spins:  2     ou     5",
  " Paridade:  -1",
  " O valor do mu eh:  -1.7839999 muN",
  " O valor do mu eh (por Schimdt):  -1.792 muN",
  "",
]);

const bismuto = abertura("83", "209", "126").concat([
  " j =  4.5 s =  0.5 l =  5.",
  " mu =  2.6263638",
  " Resultados finais ................................",
  "",
  " Spin: 9/2   Paridade:  -1",
  " O valor do mu eh:  2.6263638 muN",
  " O valor do mu eh (por Schmidt):  2.6222727 muN",
  "",
]);

const carbono = abertura("6", "12", "6").concat(["", " Spin: 0  Paridade: +", " O valor do mu eh: 0 muN", ""]);

let falhas = 0;
let prefixo = "";
function confere(nome, obtido, esperado) {
  nome = prefixo + nome;
  if (obtido === esperado) {
    console.log("ok   " + nome);
    return;
  }
  falhas++;
  console.log("FAIL " + nome);
  const o = String(obtido).split("\n");
  const e = String(esperado).split("\n");
  for (let i = 0; i < Math.max(o.length, e.length); i++) {
    if (o[i] !== e[i]) {
      console.log("  line " + (i + 1) + ":\n    got      " + JSON.stringify(o[i]) + "\n    expected " + JSON.stringify(e[i]));
      break;
    }
  }
  console.log("  whole screen:\n" + o.map((l) => "    |" + l).join("\n"));
}

// The search cases: text TAB answer, "#" lines and empty ones left out.
function casosBusca() {
  const f = path.join(__dirname, "..", "tests", "saidas", "busca_casos.tsv");
  return fs.readFileSync(f, "utf8").split("\n").filter((l) => l !== "" && !l.startsWith("#")).map((l) => l.split("\t"));
}

// RFC 4180, as camadas_medidas writes it: one object per row, by the
// header's names.
function lerLinhasCsv(texto) {
  const linhas = [];
  let campo = "", linha = [], aspas = false;
  for (let i = 0; i < texto.length; ++i) {
    const c = texto[i];
    if (aspas) {
      if (c === '"' && texto[i + 1] === '"') { campo += '"'; ++i; }
      else if (c === '"') aspas = false;
      else campo += c;
    } else if (c === '"') aspas = true;
    else if (c === ",") { linha.push(campo); campo = ""; }
    else if (c === "\r" && texto[i + 1] === "\n") { linha.push(campo); linhas.push(linha); linha = []; campo = ""; ++i; }
    else campo += c;
  }
  const [cab, ...resto] = linhas;
  return resto.map((r) => Object.fromEntries(cab.map((h, k) => [h, r[k]])));
}
// The table of ground states, by nucleus.
const lerCsv = (texto) => new Map(lerLinhasCsv(texto).map((o) => [o.nucleo, o]));

async function lancar(nome, perfil) {
  if (nome === "firefox") {
    return puppeteer.launch({ browser: "firefox", executablePath: firefox, headless: true, userDataDir: perfil });
  }
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--user-data-dir=" + perfil,
    ],
  });
}

// Watches a page for script errors and for requests outside the folder.
function vigiar(page, erros, fora) {
  page.on("request", (r) => {
    const u = r.url();
    // blob: is the worker the page makes from a script of its folder.
    if (!u.startsWith(dentro) && !u.startsWith("data:") && !u.startsWith("about:") && !u.startsWith("blob:")) fora.push(u);
  });
  page.on("pageerror", (e) => erros.push(String(e)));
  page.on("console", (m) => {
    if (m.type() === "error") erros.push(m.text());
  });
}

async function abrir(page) {
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction("window.paginaMedidas !== undefined && window.paginaMedidas.busca !== null && window.modeloCamadas.primeiroPedido !== null", {
    timeout: 30000,
    polling: 20,
  });
  // Every calculation the terminal tells, as the page receives it.
  await page.evaluate(() => {
    window.calculosVistos = [];
    window.addEventListener("mc-calculo", (e) => window.calculosVistos.push(JSON.stringify(e.detail)));
  });
}

// What the program's hook tells of one calculation, built from the numbers
// its report wrote on the screen (the reals as the single-precision values
// those texts name).
const f32 = (t) => Math.fround(Number(t));
const nucleonDito = (l, j, spin, paridade, mu, muSchmidt) => ({ l, j, spin, paridade, mu: f32(mu), muSchmidt: f32(muSchmidt) });
function calculoDito(z, a, n, valido, proton, neutron, combinado) {
  return JSON.stringify({ z, a, n, valido, proton, neutron, combinado });
}
const dito19 = calculoDito(19, 40, 21, true, nucleonDito(2, 1.5, "3/2", 1, "0.12600002", "0.12299995"),
  nucleonDito(3, 3.5, "7/2", -1, "-1.91", "-1.915"),
  { spinMenor: 2, spinMaior: 5, paridade: -1, mu: f32("-1.7839999"), muSchmidt: f32("-1.792") });
const dito83 = calculoDito(83, 209, 126, true, nucleonDito(5, 4.5, "9/2", -1, "2.6263638", "2.6222727"), null, null);
const dito6 = calculoDito(6, 12, 6, true, null, null, null);
const dito200 = calculoDito(200, 57, -143, false, null, null, null);
const ditos = (page) => page.evaluate(() => window.calculosVistos.join("\n"));

const texto = (page) => page.evaluate(() => window.modeloCamadas.texto());
const noPainel = (page) => page.evaluate(() => {
  const h = document.getElementById("nucleo-nome");
  return h ? h.firstChild.textContent : "aviso: " + document.getElementById("nucleo").textContent;
});

// Waits until the page's state satisfies cond; a page that never gets there
// fails the check after a generous bound instead of hanging.
async function ate(page, nome, cond) {
  try {
    await page.waitForFunction(cond, { timeout: 30000, polling: 20 });
  } catch (e) {
    falhas++;
    console.log("FAIL " + prefixo + nome + ": never reached; the screen:\n" + (await texto(page)));
    throw e;
  }
}
const telaTermina = (fim) => `window.modeloCamadas && window.modeloCamadas.texto().endsWith(${JSON.stringify(fim)})`;
const fimDaExecucao = (n) =>
  `window.modeloCamadas.fim && window.modeloCamadas.execucoes === ${n} && ` +
  `window.modeloCamadas.texto().includes("Enter: nova execução.]")`;

// The dialogue typed whole, and the panel following it.
async function dialogo(page) {
  const teclar = async (s) => page.keyboard.type(s);
  const tecla = async (k) => page.keyboard.press(k);
  const ctrlD = async () => {
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyD");
    await page.keyboard.up("Control");
  };

  await ate(page, "the first question", telaTermina(pedidoZ.trimEnd()));
  await page.evaluate(() => window.modeloCamadas.terminal.focus());
  const primeiro = await page.evaluate(() => window.modeloCamadas.primeiroPedido);
  confere("opening: the banner and the Z question, nothing else", await texto(page), aberturaSo);
  confere("a terminal of at least 80 columns", await page.evaluate(() => window.modeloCamadas.terminal.cols >= 80), true);

  // A whole session, typed: Z 19, A 40, s, 83, 209, n, Return.
  await teclar("19");
  await tecla("Enter");
  await teclar("40");
  await tecla("Enter");
  await ate(page, "the repeat question after 19 40", telaTermina(repetir.trimEnd()));
  confere("the odd-odd report of 19 40", await texto(page), impar19.concat([repetir.trimEnd()]).join("\n"));
  confere("the panel follows the calculation: 40K", await noPainel(page), "40K");
  confere("the program's hook tells the calculation of 19 40 as its report wrote it", await ditos(page), dito19);
  await teclar("s");
  await tecla("Enter");
  await ate(page, "the second Z question", `window.modeloCamadas.texto().split("\\n").length < 12 && ${telaTermina(pedidoZ.trimEnd())}`);
  confere("the clear leaves only the new banner", await texto(page), aberturaSo);
  await teclar("83");
  await tecla("Enter");
  await teclar("209");
  await tecla("Enter");
  await ate(page, "the repeat question after 83 209", telaTermina(repetir.trimEnd()));
  confere("the panel follows the second calculation: 209Bi", await noPainel(page), "209Bi");
  confere("the hook tells the second calculation, once", await ditos(page), [dito19, dito83].join("\n"));
  confere(
    "the run's calculations listed, the last first",
    await page.$$eval("#historico li button", (bs) => bs.map((b) => b.textContent).join(" ")),
    "209Bi 40K",
  );
  await teclar("n");
  await tecla("Enter");
  await ate(page, "the pause", telaTermina(pausa));
  await tecla("Enter");
  await ate(page, "the end of the first run", fimDaExecucao(1));
  confere(
    "the whole session's last screen, with the exit status",
    await texto(page),
    bismuto.concat([repetir + "n", pausa, "", estadoFinal(0)]).join("\n"),
  );
  confere("exit status 0 below the terminal", await page.$eval("#estado", (e) => e.textContent), "Estado de saída: 0 (fim normal).");

  // A new run from Enter; Backspace edits the line before it is sent.
  await tecla("Enter");
  await ate(page, "the second run's Z question", `window.modeloCamadas.execucoes === 2 && ${telaTermina(pedidoZ.trimEnd())}`);
  confere("a new run: the clear leaves only the new banner", await texto(page), aberturaSo);
  await teclar("61");
  await tecla("Backspace");
  await tecla("Enter");
  await teclar("1x");
  await tecla("Backspace");
  await teclar("3");
  await tecla("Backspace");
  await teclar("2");
  await tecla("Enter");
  await ate(page, "the repeat question after 6 12", telaTermina(repetir.trimEnd()));
  confere("Backspace: the program reads 6 and 12", await texto(page), carbono.concat([repetir.trimEnd()]).join("\n"));
  confere("the panel follows what the program read: 12C", await noPainel(page), "12C");
  confere("the hook tells what the program read after Backspace: 6 12", await ditos(page), [dito19, dito83, dito6].join("\n"));
  await teclar("n");
  await tecla("Enter");
  await ate(page, "the pause of the second run", telaTermina(pausa));
  // Ctrl+D at the pause: the pause read meets the end, no location line.
  await ctrlD();
  await ate(page, "the end of the second run", fimDaExecucao(2));
  confere(
    "Ctrl+D at the pause: the report without a location line, status 2",
    await texto(page),
    carbono.concat([repetir + "n", pausa], relatorio(0, "End of file"), [estadoFinal(2)]).join("\n"),
  );

  // A new run from the button; Ctrl+D at the Z question.
  await page.click("#novamente");
  await ate(page, "the third run's Z question", `window.modeloCamadas.execucoes === 3 && ${telaTermina(pedidoZ.trimEnd())}`);
  await page.evaluate(() => window.modeloCamadas.terminal.focus());
  await ctrlD();
  await ate(page, "the end of the third run", fimDaExecucao(3));
  confere(
    "Ctrl+D at the Z question: the end-of-input report and the status",
    await texto(page),
    banner.concat(relatorio(20, "End of file").map((l, i) => (i === 0 ? pedidoZ + l : l)), [estadoFinal(2)]).join("\n"),
  );
  confere("exit status 2 below the terminal", await page.$eval("#estado", (e) => e.textContent.startsWith("Estado de saída: 2 ")), true);

  // Ctrl+D within a line sends the line without its end: 42 is Z, and the
  // A question then meets the end of the input.
  await tecla("Enter");
  await ate(page, "the fourth run's Z question", `window.modeloCamadas.execucoes === 4 && ${telaTermina(pedidoZ.trimEnd())}`);
  await teclar("42");
  await ctrlD();
  await ctrlD();
  await ate(page, "the end of the fourth run", fimDaExecucao(4));
  confere(
    "Ctrl+D after 42: Z is 42, the A question meets the end",
    await texto(page),
    banner.concat(
      relatorio(22, "End of file").map((l, i) => (i === 0 ? pedidoZ + "42" + pedidoA + l : l)),
      [estadoFinal(2)],
    ).join("\n"),
  );

  // A paste of several lines is typed input.
  await tecla("Enter");
  await ate(page, "the fifth run's Z question", `window.modeloCamadas.execucoes === 5 && ${telaTermina(pedidoZ.trimEnd())}`);
  await page.evaluate(() => window.modeloCamadas.terminal.paste("19\n40\nn\n\n"));
  await ate(page, "the end of the fifth run", fimDaExecucao(5));
  confere("a pasted session", await texto(page), impar19.concat([repetir + "n", pausa, "", estadoFinal(0)]).join("\n"));
  confere("runs cut short by the end of input tell no calculation", await ditos(page), [dito19, dito83, dito6, dito19].join("\n"));

  // Values the model does not take: the panel says so in one line.
  await tecla("Enter");
  await ate(page, "the sixth run's Z question", `window.modeloCamadas.execucoes === 6 && ${telaTermina(pedidoZ.trimEnd())}`);
  await page.evaluate(() => window.modeloCamadas.terminal.paste("200\n57\n"));
  await ate(page, "the repeat question after 200 57", telaTermina(repetir.trimEnd()));
  confere(
    "the panel after values the model does not take",
    await noPainel(page),
    "aviso: Z = 200, A = 57: o programa respondeu “Valor invalido para Z e/ou A”; o modelo não cobre este núcleo.",
  );
  confere("the hook tells values the model does not take as not valid", (await ditos(page)).split("\n").pop(), dito200);
  return primeiro;
}

async function buscar(page, q) {
  await page.$eval("#busca-nucleo", (i, q) => {
    i.value = q;
  }, q);
  await page.click("#busca button");
  return page.evaluate(() => {
    const h = document.getElementById("nucleo-nome");
    const aviso = document.getElementById("busca-aviso").textContent;
    return aviso !== "" ? "aviso: " + aviso : h.firstChild.textContent;
  });
}

// The level diagram of one kind of nucleon as the page draws it, lowest
// level first.
const niveis = (page, id) =>
  page.$$eval(`#${id} li.nivel`, (lis) =>
    lis.reverse().map((li) => ({
      nome: li.dataset.nivel,
      n: Number(li.dataset.ocupacao),
      cap: li.querySelectorAll(".vaga").length,
      cheias: li.querySelectorAll(".vaga.cheia, .vaga.impar").length,
      impar: li.classList.contains("com-impar"),
    })),
  );

// The diagram against the count and the level camadas_medidas names.
function conferirNiveis(rotulo, ns, contagem, nivelImpar) {
  const total = ns.reduce((s, x) => s + x.n, 0);
  confere(rotulo + ": the nucleons in the levels", total, contagem);
  const ultimo = ns.map((x) => x.n > 0).lastIndexOf(true);
  confere(rotulo + ": every level below the last one full", ns.slice(0, Math.max(0, ultimo)).every((x) => x.n === x.cap), true);
  confere(rotulo + ": the drawn marks match the count", ns.every((x) => x.cheias === x.n), true);
  const marcados = ns.filter((x) => x.impar).map((x) => x.nome);
  confere(rotulo + ": the odd nucleon's level", marcados.join(" "), nivelImpar || "");
}

async function painel(page, tabela) {
  // The table of search cases that the C++ lookup runs too
  // (tests/saidas/busca_test.cpp): each text finds the nucleus the program
  // finds, or none, with the nearest element names the program offers.
  confere("the search answered by the programs' C++ lookup, in its module", await page.evaluate(() => window.paginaMedidas.busca), "c++");
  for (const [texto, esperado] of casosBusca()) {
    const r = await buscar(page, texto);
    const nome = `search ${JSON.stringify(texto)}`;
    if (!esperado.startsWith("recusa")) confere(nome, r, esperado);
    else if (esperado === "recusa") confere(nome + " finds none", r.startsWith("aviso: "), true);
    else confere(nome + " offers the program's nearest names", r.startsWith("aviso: ") && r.includes(esperado.slice("recusa: ".length)) ? "" : r, "");
  }

  // The configuration-mixing states: a nucleus a table holds shows them, its
  // ground state as camadas_medidas's table gives it; one the tables do not
  // hold says which program computes it; one outside the spaces, nothing.
  confere('search "17O" for the mixing states', await buscar(page, "17O"), "17O");
  const ic = await page.evaluate(() => {
    const s = document.getElementById("nucleo-ic");
    if (!s) return null;
    return {
      linhas: [...s.querySelectorAll("tbody tr")].map((tr) => [...tr.cells].map((td) => td.textContent)),
      nota: s.querySelector("p") ? s.querySelector("p").textContent : "",
    };
  });
  confere("17O: the panel shows its mixing states", ic !== null && ic.linhas.length > 1, true);
  if (ic) {
    confere("17O: the lowest state's Jπ as camadas_medidas gives it", ic.linhas[0][0], tabela.get("17O").jpi_mistura);
    confere("17O: the lowest state at excitation 0", ic.linhas[0][2], "0.000");
    confere("17O: which program computed them", ic.nota.includes("camadas_ic 8 17"), true);
  }
  confere(
    "17O: the mixing states within the panel",
    await page.evaluate(() => {
      const p = document.getElementById("painel").getBoundingClientRect();
      const t = document.querySelector("#nucleo-ic table").getBoundingClientRect();
      return t.right <= p.right + 1;
    }),
    true,
  );
  confere('search "57Fe"', await buscar(page, "57Fe"), "57Fe");
  confere(
    "57Fe: no table holds it, the program that computes it named",
    await page.evaluate(() => {
      const s = document.getElementById("nucleo-ic");
      return s ? s.textContent : "";
    }),
    "Mistura de configurações" + "As tabelas de mistura de configurações não trazem este núcleo; camadas_ic 26 57 calcula os seus estados se um dos espaços de modelo que conhece o contém.",
  );

  // The level diagrams against camadas_medidas's own table.
  for (const nome of ["40K", "57Fe", "209Bi", "16O", "235U", "1H"]) {
    const l = tabela.get(nome);
    confere(`${nome} in camadas_medidas's table`, l !== undefined, true);
    if (!l) continue;
    confere(`${nome}: search`, await buscar(page, nome), nome);
    const impar = {};
    for (const m of l.niveis.matchAll(/(pr[oó]ton|n[eê]utron) (\S+?)(,|$)/g)) impar[m[1].startsWith("pr") ? "p" : "n"] = m[2];
    conferirNiveis(`${nome} protons`, await niveis(page, "niveis-proton"), Number(l.z), impar.p);
    conferirNiveis(`${nome} neutrons`, await niveis(page, "niveis-neutron"), Number(l.n), impar.n);
    confere(
      `${nome}: the prediction as camadas_medidas gives it`,
      await page.$eval("#nucleo", (e) => e.textContent.includes("Jπ previsto")),
      true,
    );
  }

  // A click on a chart cell and on a table row.
  await page.click('#fig-carta rect[data-nucleo="208Pb"]');
  confere("a click on the chart's 208Pb", await noPainel(page), "208Pb");
  const primeiraLinha = await page.$eval("#tabela tbody tr[data-i] button", (b) => b.textContent);
  await page.click("#tabela tbody tr[data-i] button");
  confere("a click on the table's first row", await noPainel(page), primeiraLinha);

  // Sort by mouse, twice, and by keyboard.
  const linhas = () => page.evaluate(() => window.paginaMedidas.linhas());
  const coluna = (ls, campo) => ls.map((l) => Number(l.celulas[campo]));
  const ordenado = (xs, sinal) => xs.every((x, k) => k === 0 || sinal * (x - xs[k - 1]) >= 0);
  const sort = (campo) => page.$eval(`#tabela thead th[data-campo="${campo}"]`, (t) => t.getAttribute("aria-sort"));
  await page.click('#tabela thead th[data-campo="z"] button');
  confere("sort by Z: aria-sort", await sort("z"), "ascending");
  confere("sort by Z: ascending", ordenado(coluna(await linhas(), 1), 1), true);
  confere("sort by Z: told", await page.$eval("#ordem-aviso", (e) => e.textContent), "Tabela ordenada por Z, crescente.");
  await page.click('#tabela thead th[data-campo="z"] button');
  confere("sort by Z again: aria-sort", await sort("z"), "descending");
  confere("sort by Z again: descending", ordenado(coluna(await linhas(), 1), -1), true);
  await page.focus('#tabela thead th[data-campo="a"] button');
  await page.keyboard.press("Enter");
  confere("sort by A from the keyboard: aria-sort", await sort("a"), "ascending");
  confere("sort by A from the keyboard: the other column forgets its order", await sort("z"), null);
  confere("sort by A from the keyboard: ascending", ordenado(coluna(await linhas(), 3), 1), true);

  // Filters: a nucleus's name keeps exactly it; other text keeps the rows
  // with a cell holding it; a class keeps its rows.
  const filtrar = async (q) => {
    await page.$eval("#filtro", (i, q) => {
      i.value = q;
      i.dispatchEvent(new Event("input"));
    }, q);
    return linhas();
  };
  confere('filter "31P"', (await filtrar("31P")).map((l) => l.nome).join(" "), "31P");
  const bi = await filtrar("Bi");
  confere('filter "Bi": some rows, each with "bi"', bi.length > 0 && bi.every((l) => l.celulas.join(" ").toLowerCase().includes("bi")), true);
  const neutron = await filtrar("nêutron 1h9/2");
  confere('filter "nêutron 1h9/2", accents aside', neutron.length > 0 && neutron.every((l) => l.celulas[4].includes("1h9/2")), true);
  await filtrar("");
  await page.select("#filtro-classe", "discorda");
  const ks = (await linhas()).map((l) => l.k);
  confere("class filter", ks.length > 0 && ks.every((k) => k === "discorda"), true);
  await page.select("#filtro-classe", "");
  confere("no filter: every row", (await linhas()).length, tabela.size);
}

// The level schemes of 24Mg (USDB's table beside RIPL-3): every pair the
// figure joins, in the computed states' order, is a row of camadas_medidas
// --niveis, at the same J^pi and energies (the figure writes 3 decimals).
// Leaves 24Mg in the panel, for the Tab order after it.
async function esquemas(page, pares) {
  // The E2 arrows and Q of the table's figure: 20Ne and 24Mg read prolate,
  // 28Si oblate, from the sign of Q(2+) in data/ic_usdb.csv; one arrow per
  // B(E2) to the lowest state of at least 1 e² fm⁴, as the table has them.
  const csv = fs.readFileSync(path.join(__dirname, "..", "data", "ic_usdb.csv"), "utf8").split(/\r?\n/).filter((l) => l !== "");
  const cab = csv[0].split(",");
  const filas = csv.slice(1).map((l) => Object.fromEntries(l.split(",").map((v, k) => [cab[k], v])));
  for (const [nome, z, a, forma] of [["20Ne", "10", "20", "prolato"], ["24Mg", "12", "24", "prolato"], ["28Si", "14", "28", "oblato"]]) {
    confere(`search "${nome}" for its E2 arrows`, await buscar(page, nome), nome);
    const deste = filas.filter((f) => f.z === z && f.a === a).map((f, k) => ({ f, k }));
    deste.sort((x, y) => Number(x.f.ex_mev) - Number(y.f.ex_mev) || x.k - y.k);
    const esperadas = deste.map((x, k) => [k, x.f.be2_fund_e2fm4]).filter(([k, b]) => k > 0 && b !== "" && Number(b) >= 1)
      .map(([k, b]) => k + " -> 0: " + Number(b).toFixed(1));
    const fig = await page.evaluate(() => {
      const s = document.querySelector("#nucleo-esquema svg");
      return {
        setas: [...s.querySelectorAll("g.e2")].map((g) => g.dataset.de + " -> " + g.dataset.para + ": " + Number(g.dataset.be2).toFixed(1)),
        larguras: [...s.querySelectorAll("g.e2 line")].map((l) => Number(l.getAttribute("stroke-width"))),
        be2: [...s.querySelectorAll("g.e2")].map((g) => Number(g.dataset.be2)),
        texto: s.textContent,
      };
    });
    confere(nome + ": the table's figure draws its B(E2) to the lowest state as arrows", fig.setas.join(" | "), esperadas.join(" | "));
    confere(nome + ": each arrow 1 px wide per 10 e² fm⁴", fig.larguras.every((w, k) => Math.abs(w - Math.max(0.5, fig.be2[k] / 10)) < 0.006), true);
    const dois = deste.find((x) => x.f.dois_j === "4" && x.f.paridade === "+");
    const q2 = Number(dois.f.q_efm2);
    confere(nome + ": Q(2+) beside its J^pi", fig.texto.includes("2+ Q " + (q2 < 0 ? "-" : "+") + Math.abs(q2).toFixed(1)), true);
    // The legend's lines, each a <text> of its own: read without blanks.
    const junto = fig.texto.replace(/\s+/g, "");
    confere(nome + ": the rule of the shape stated", junto.includes("Q(2+)negativodizprolatoepositivooblato,seesse2+édessabanda."), true);
    confere(nome + ": read " + forma, junto.includes((forma === "prolato" ? "negativo:prolato" : "positivo:oblato") + ",seo2+maisbaixoédabandaK=0"), true);
  }

  confere('search "24Mg" for the level schemes', await buscar(page, "24Mg"), "24Mg");
  const desenhados = await page.evaluate(() => {
    const s = document.getElementById("nucleo-esquema");
    if (!s) return null;
    const g = (sel) => [...s.querySelectorAll(sel)];
    const calc = new Map(g("g.nivel.calculado").map((x) => [x.dataset.indice, x]));
    const med = new Map(g("g.nivel.medido").map((x) => [x.dataset.indice, x]));
    return g("line.ligacao").map((l) => {
      const c = calc.get(l.dataset.calculado);
      const m = med.get(l.dataset.medido);
      return [c.dataset.jpi, c.dataset.e, m.dataset.jpi, m.dataset.e].join(" ");
    });
  });
  confere("24Mg: the panel draws the level schemes", desenhados !== null, true);
  const jpi = (p) => (Number(p.dois_j) % 2 ? p.dois_j + "/2" : String(Number(p.dois_j) / 2)) + p.paridade;
  const esperados = pares
    .filter((p) => p.z === "12" && p.a === "24" && p.interacao === "usdb")
    .map((p) => [jpi(p), Number(p.calculado_mev).toFixed(3), jpi(p), Number(p.medido_mev).toFixed(3)].join(" "));
  confere("24Mg: the CSV has its pairs", esperados.length > 1, true);
  confere("24Mg: the pairs drawn are the CSV's", (desenhados || []).join("; "), esperados.join("; "));

  // The measured 2+ by keyboard focus: its words below the figure.
  const dito = await page.evaluate(() => {
    const g = [...document.querySelectorAll("#nucleo-esquema g.nivel.medido.par")].find((x) => x.dataset.jpi === "2+");
    g.focus();
    return [document.activeElement === g, document.getElementById("esquema-detalhe").textContent];
  });
  confere("24Mg: a level takes the focus", dito[0], true);
  confere("24Mg: the focused 2+ told with its energy, half-life and assignment", dito[1],
    "medido: 2+ (firme), 1.368672 MeV, meia-vida 1.330E-12 s");
  // The pointer on a computed state.
  await page.hover("#nucleo-esquema g.nivel.calculado[data-indice='1']");
  confere("24Mg: the pointed state told", await page.$eval("#esquema-detalhe", (e) => e.textContent),
    "calculado 2: 2+, 1.502 MeV, Q = -17.14 e fm²");
  confere(
    "24Mg: the level schemes within the panel",
    await page.evaluate(() => {
      const p = document.getElementById("painel").getBoundingClientRect();
      const f = document.querySelector("#nucleo-esquema svg").getBoundingClientRect();
      return f.right <= p.right + 1 && f.width > 200;
    }),
    true,
  );
}

// camadas_ic as a user runs it: the CSV's rows, and the report's table of
// states as words (estado, E, Ex, J^pi, <J^2>, mu) with the line that names
// a changed Hamiltonian.
function icNativo(args) {
  const csv = execFileSync(camadasIc, args.concat(["--csv"]), { encoding: "utf8" }).split("\r\n").filter((l) => l !== "");
  const cab = csv[0].split(",");
  const linhas = csv.slice(1).map((l) => Object.fromEntries(l.split(",").map((v, k) => [cab[k], v])));
  const rel = execFileSync(camadasIc, args, { encoding: "utf8" }).split("\n");
  const de = rel.findIndex((l) => l.startsWith("  estado     E (MeV)"));
  const ate = rel.findIndex((l) => l.startsWith("Resíduo alcançado"));
  // The electromagnetic section: its conventions, the Q of each state with
  // J >= 1 and the transitions, each table up to its blank line.
  const secao = (cabeca) => {
    const k = rel.findIndex((l) => l.startsWith(cabeca));
    if (k < 0) return [];
    const fim = rel.findIndex((l, j) => j > k && l === "");
    return rel.slice(k + 1, fim).filter((l) => !l.startsWith("  (")).map((l) => l.trim().split(/\s+/).filter((w) => w !== "->"));
  };
  const em = rel.findIndex((l) => l === "Observáveis eletromagnéticos");
  return {
    linhas,
    convencoes: em >= 0 ? rel[em + 1].trim() : "",
    q: secao("  estado   J^pi   Ex (MeV)    Q (e fm²)"),
    transicoes: secao("  Transições "),
    textos: rel.slice(de + 1, ate).map((l) => l.trim().split(/\s+/)),
    alteracao: rel.find((l) => l.startsWith("Hamiltoniano alterado")) || "",
    degenerados: rel.filter((l) => /^Estados \d/.test(l)).map((l) => l + "."),
  };
}

// Shows a nucleus, asks for its estimate, sets the controls as typed (each
// with its input event) and runs it; returns the page's answer and what it
// shows. With parar, stops the run once its progress shows instead.
async function calcularAqui(page, nome, controles, parar) {
  confere(`compute here: search "${nome}"`, await buscar(page, nome), nome);
  await page.click("#ic-calcular");
  await ate(page, nome + ": the estimate", "window.paginaMedidas.ic.estimativa !== null");
  const estimativa = await page.$eval("#ic-estimativa", (e) => e.textContent);
  if (!(await page.evaluate(() => window.paginaMedidas.ic.estimativa.cabe))) {
    return { estimativa, desligado: await page.$eval("#ic-calcular", (b) => b.disabled) };
  }
  for (const [id, v] of Object.entries(controles || {})) {
    await page.$eval(id, (i, v) => {
      i.value = v;
      i.dispatchEvent(new Event("input", { bubbles: true }));
    }, v);
  }
  await page.focus("#ic-calcular");
  await page.keyboard.press("Enter");
  if (parar) {
    await ate(page, nome + ": progress shown", `document.getElementById("ic-residuo").textContent.startsWith("resíduo")`);
    const durante = await page.evaluate(() => ({ rodando: window.paginaMedidas.ic.rodando, barra: !document.getElementById("ic-andamento").hidden }));
    await page.click("#ic-parar");
    await ate(page, nome + ": stopped", "!window.paginaMedidas.ic.rodando");
    return {
      durante,
      estimativa: await page.$eval("#ic-estimativa", (e) => e.textContent),
      resultado: await page.evaluate(() => window.paginaMedidas.ic.resultado),
    };
  }
  await ate(page, nome + ": the result", "window.paginaMedidas.ic.resultado !== null && !window.paginaMedidas.ic.rodando");
  return page.evaluate(() => {
    const t = (id) => (document.getElementById(id) ? document.getElementById(id).textContent : "");
    return {
      estimativa: t("ic-estimativa"),
      r: window.paginaMedidas.ic.resultado,
      celulas: [...document.querySelectorAll("#ic-tabela tbody tr")].map((tr) => [...tr.cells].map((c) => c.textContent)),
      q: [...document.querySelectorAll("#ic-q tbody tr")].map((tr) => [...tr.cells].map((c) => c.textContent)),
      transicoes: [...document.querySelectorAll("#ic-transicoes tbody tr")].map((tr) => [...tr.cells].map((c) => c.textContent)),
      convencoes: t("ic-convencoes"),
      legenda: t("ic-tabela") && document.querySelector("#ic-tabela caption").textContent,
      mostrado: t("ic-mostrado"),
      alteracao: t("ic-alteracao"),
      degenerados: [...document.querySelectorAll("#ic-resultado .ic-degenerado")].map((p) => p.textContent),
      figura: document.querySelector("#ic-figura svg title").textContent,
      setas: [...document.querySelectorAll("#ic-figura svg .aqui g.e2")].map((g) => g.dataset.de + " -> " + g.dataset.para),
      larguras: [...document.querySelectorAll("#ic-figura svg .aqui g.e2 line")].map((l) => parseFloat(l.style.strokeWidth)),
      rotulos: [...document.querySelectorAll("#ic-figura svg .aqui text")].map((t) => t.textContent),
      legenda_figura: document.querySelector("#ic-figura figcaption").textContent,
      forma: t("ic-forma"),
      niveis: document.querySelectorAll("#ic-figura svg .aqui > line").length,
      medidos: [...document.querySelectorAll("#ic-figura svg .medido text")].map((t) => t.textContent),
    };
  });
}

// The page's numbers against the native program's: every state's energy,
// excitation, J, parity and moment as the CSV prints them, and the table's
// texts as the report prints them.
function conferirIc(rotulo, p, n) {
  confere(rotulo + ": as many states as camadas_ic", p.r.estados.length, n.linhas.length);
  const f6 = (x) => (x === null ? "" : x.toFixed(6));
  const pagina = p.r.estados.map((e) => [f6(e.e), f6(e.ex), String(e.dois_j), e.paridade > 0 ? "+" : "-", f6(e.mu)].join(" "));
  const nativo = n.linhas.map((l) => [l.e_mev, l.ex_mev, l.dois_j, l.paridade, l.mu].join(" "));
  confere(rotulo + ": E, Ex, 2J, parity and mu as camadas_ic --csv", pagina.join("\n"), nativo.join("\n"));
  confere(rotulo + ": the table's texts as camadas_ic's report", p.celulas.map((c) => c.join(" ")).join("\n"), n.textos.map((c) => c.join(" ")).join("\n"));
  confere(rotulo + ": the label as the CSV's interaction", p.r.rotulo, n.linhas[0].interacao);
  confere(rotulo + ": the conventions of Q and B as camadas_ic states them", p.convencoes.startsWith("Convenções: " + n.convencoes + "."), true);
  confere(rotulo + ": Q of each state with J >= 1 as camadas_ic's report", p.q.map((c) => c.join(" ")).join("\n"), n.q.map((c) => c.join(" ")).join("\n"));
  confere(rotulo + ": B(E2) and B(M1) of each transition as camadas_ic's report", p.transicoes.map((c) => c.join(" ")).join("\n"),
    n.transicoes.map((c) => c.join(" ")).join("\n"));
  confere(rotulo + ": every state drawn", p.niveis, p.r.estados.length);
  // The figure: an arrow per E2 transition of at least 1 e² fm⁴, 1 px per
  // 10 e² fm⁴, and Q beside each J^pi with one, all as the library gave.
  const e2 = p.r.em.transicoes.filter((t) => t.be2 !== null && t.be2 >= 1);
  confere(rotulo + ": the E2 transitions drawn as arrows", p.setas.join(" | "), e2.map((t) => t.i - 1 + " -> " + (t.f - 1)).join(" | "));
  confere(rotulo + ": each arrow 1 px wide per 10 e² fm⁴", p.larguras.every((w, k) => Math.abs(w - Math.max(0.5, e2[k].be2 / 10)) < 1e-3), true);
  confere(rotulo + ": Q beside each J^pi with one", p.rotulos.slice(2).join(" | "),
    p.r.estados.map((e) => e.textos[3] + " " + e.textos[2] + (e.q === null ? "" : " Q " + e.q_texto)).join(" | "));
  confere(rotulo + ": the arrows' scale stated", p.legenda_figura.includes("Setas: as transições E2 entre os estados calculados aqui, de largura 1 px por 10 e² fm⁴ de B(E2)"), true);
}

async function calculoIc(page) {
  // Above the browser's limit: refused before anything is built.
  const cr = await calcularAqui(page, "48Cr");
  confere("48Cr: refused with its dimension", cr.estimativa,
    "A base de Z = 24, A = 48 tem 1 963 461 estados, acima do limite do navegador (700 000 estados e 2,0 GB de memória estimada): camadas_ic 24 48 a calcula fora do navegador (cerca de 72 s de um núcleo de CPU).");
  confere("48Cr: nothing to start", cr.desligado, true);

  const ne = await calcularAqui(page, "20Ne");
  confere("20Ne: the dimension and the time before the run", ne.estimativa,
    "Dimensão da base: 640; tempo estimado: menos de 1 s no navegador (menos de 1 s de um núcleo de CPU com camadas_ic).");
  conferirIc("20Ne", ne, icNativo(["10", "20"]));
  confere("20Ne: says it was computed here, the published Hamiltonian", ne.mostrado, "Calculado aqui, neste navegador: interação USDB (a publicada).");
  confere("20Ne: no change named", ne.alteracao, "");
  confere("20Ne: the shape read from Q(2+)", ne.forma, " Aqui Q(2+) = -13.78 e fm², negativo: prolato, se o 2+ mais baixo é da banda K = 0 do estado fundamental.");
  confere("20Ne: the measured levels beside, from the ground state", ne.medidos.slice(2, 4).join(" | "), "0+ 0.000 | 2+ 1.634");

  // Without the pn part, and "repor" giving the published one back.
  const sem = await calcularAqui(page, "20Ne", { "#ic-pn": "0" });
  const nsem = icNativo(["10", "20", "--escala-pn", "0"]);
  conferirIc("20Ne, pn off", sem, nsem);
  confere("20Ne, pn off: the change as camadas_ic names it", sem.alteracao, nsem.alteracao);
  confere("20Ne, pn off: the states that share a level, as camadas_ic says", sem.degenerados.join("\n"), nsem.degenerados.join("\n"));
  confere("20Ne, pn off: two levels shared, the 2+ and the 4+", sem.degenerados.length, 2);
  confere("20Ne, pn off: named in the table", sem.legenda, "Calculado aqui: USDB alterada: pn ×0, dimensão 640");
  confere("20Ne, pn off: named in the figure", sem.figura.includes("USDB alterada: pn ×0"), true);
  confere("20Ne, pn off: says it was computed here", sem.mostrado, "Calculado aqui, neste navegador: interação USDB alterada: pn ×0 (Hamiltoniano alterado).");
  await page.$eval("#ic-pares", (i) => {
    i.value = "0.5";
    i.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await page.click("#ic-repor");
  confere("repor: every control at the published value",
    await page.evaluate(() => [...document.querySelectorAll("#ic-controles input")].every((i) => Number(i.value) === Number(i.dataset.publicada || 1))), true);
  confere("repor: told", await page.$eval("#ic-situacao", (e) => e.textContent), "O Hamiltoniano publicado.");

  // A run stopped: the page answers at once and computes again.
  const si = await calcularAqui(page, "28Si", {}, true);
  confere("28Si: running with the progress shown", JSON.stringify(si.durante), JSON.stringify({ rodando: true, barra: true }));
  confere("28Si: stopped, told", si.estimativa, "Cálculo parado. A página e os controles seguem usáveis; “Começar o cálculo” começa de novo.");
  confere("28Si: no result", si.resultado, null);
  confere("after the stop: the search answers", await buscar(page, "24Mg"), "24Mg");

  const mg = await calcularAqui(page, "24Mg");
  conferirIc("24Mg", mg, icNativo(["12", "24"]));
  confere("24Mg: the shape read from Q(2+)", mg.forma, " Aqui Q(2+) = -17.14 e fm², negativo: prolato, se o 2+ mais baixo é da banda K = 0 do estado fundamental.");
  const si2 = await calcularAqui(page, "28Si");
  conferirIc("28Si", si2, icNativo(["14", "28"]));
  confere("28Si: the shape read from Q(2+)", si2.forma.includes("positivo: oblato, se o 2+ mais baixo é da banda K = 0"), true);
  conferirIc("7Li", await calcularAqui(page, "7Li"), icNativo(["3", "7"]));
}

// Every control by Tab, from the top of the page.
async function teclado(page) {
  await page.evaluate(() => {
    // The page's heading as the starting point of the Tab order.
    const h = document.querySelector("h1");
    h.tabIndex = -1;
    h.focus();
    h.removeAttribute("tabindex");
  });
  const vistos = new Set();
  for (let k = 0; k < 200; k++) {
    await page.keyboard.press("Tab");
    const d = await page.evaluate(() => {
      const e = document.activeElement;
      if (!e || e === document.body) return "";
      if (e.id) return "#" + e.id;
      if (e.classList.contains("xterm-helper-textarea")) return "terminal";
      const th = e.closest("th");
      if (th) return "th:" + th.dataset.campo;
      if (e.closest("#historico")) return "historico";
      if (e.closest("tbody")) return "linha";
      if (e.classList.contains("caixa-niveis")) return "niveis";
      if (e.closest("#nucleo-esquema")) return "esquema";
      return e.tagName.toLowerCase() + ":" + e.textContent.slice(0, 20);
    });
    vistos.add(d);
  }
  // The panel shows the last nucleus computed here, with its controls and
  // the level schemes of its table.
  const esperados = ["terminal", "#busca-nucleo", "button:Mostrar", "historico", "niveis", "esquema", "#filtro", "#filtro-classe", "#caixa-tabela", "linha",
    "#ic-dois", "#ic-pn", "#ic-pares", "#ic-e-0p3-2", "#ic-e-0p1-2", "#ic-repor", "#ic-calcular"]
    .concat(["nome", "z", "n", "a", "niveis", "previsto", "jpi_medido", "veredito_curto", "regra_forte", "mu", "mu_schmidt", "mu_medido", "entre", "ref",
      "jpi_mistura", "mu_mistura", "veredito_mistura"].map((c) => "th:" + c));
  if (process.env.MC_DEPURAR) console.log([...vistos]);
  confere("every control reached by Tab", esperados.filter((e) => !vistos.has(e)).join(" "), "");
}

async function axe(page) {
  await page.addScriptTag({ content: fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8") });
  const vs = await page.evaluate(async () =>
    (await window.axe.run(document, { resultTypes: ["violations"], preload: false })).violations.map((v) => ({
      id: v.id,
      impacto: v.impact,
      n: v.nodes.length,
      alvo: v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(", "),
    })),
  );
  for (const v of vs) console.log(`     axe ${v.impacto}: ${v.id} (${v.n}: ${v.alvo})`);
  confere(
    "axe-core: no serious or critical violation",
    vs.filter((v) => v.impacto === "serious" || v.impacto === "critical").map((v) => v.id).join(" "),
    "",
  );
}

// A phone: the page does not scroll sideways, the terminal's 80 columns fit
// their box, and an on-screen keyboard's input reaches the program.
async function telefone(page, nome) {
  await page.setViewport(nome === "chromium" ? { width: 390, height: 844, isMobile: true, hasTouch: true } : { width: 390, height: 844 });
  await abrir(page);
  const m = await page.evaluate(() => {
    const r = (id) => document.getElementById(id).getBoundingClientRect();
    const caixa = document.getElementById("caixa-terminal");
    const tela = caixa.querySelector(".xterm-screen").getBoundingClientRect();
    const painel = document.getElementById("painel");
    return {
      pagina: document.documentElement.scrollWidth <= window.innerWidth,
      terminal: tela.width <= caixa.clientWidth && caixa.scrollWidth <= caixa.clientWidth && r("caixa-terminal").right <= window.innerWidth,
      painel: r("painel").right <= window.innerWidth && painel.scrollWidth <= painel.clientWidth,
      tabela: r("caixa-tabela").right <= window.innerWidth,
      fonte: window.modeloCamadas.terminal.options.fontSize,
    };
  });
  confere("phone: no sideways scroll of the page", m.pagina, true);
  confere(`phone: the 80 columns whole in their box (font ${m.fonte} px)`, m.terminal, true);
  confere("phone: the panel within the window", m.painel, true);
  confere("phone: the table's box within the window", m.tabela, true);
  // An on-screen keyboard: a keydown without a key (229), then the text as
  // an input event on the element that receives it; Enter as a key.
  const alvo = ".xterm-helper-textarea";
  await page.focus(alvo);
  const digitar = (t) =>
    page.$eval(alvo, (e, t) => {
      for (const c of t) {
        e.dispatchEvent(new KeyboardEvent("keydown", { key: "Unidentified", keyCode: 229, bubbles: true }));
        e.dispatchEvent(new InputEvent("input", { data: c, inputType: "insertText", bubbles: true }));
      }
    }, t);
  await digitar("19");
  await page.keyboard.press("Enter");
  await digitar("40");
  await page.keyboard.press("Enter");
  await ate(page, "phone: the repeat question after 19 40", telaTermina(repetir.trimEnd()));
  confere("phone: typed through the on-screen keyboard's element", await texto(page), impar19.concat([repetir.trimEnd()]).join("\n"));
  confere("phone: the panel follows", await noPainel(page), "40K");
  // A tap on a level of 24Mg's schemes tells it; the figure fits the window.
  confere('phone: search "24Mg"', await buscar(page, "24Mg"), "24Mg");
  const nivel = "#nucleo-esquema g.nivel.medido.par[data-jpi='4+']";
  await page.$eval(nivel, (g) => g.scrollIntoView({ block: "center" }));
  if (nome === "chromium") await page.tap(nivel);
  else await page.click(nivel);
  confere("phone: the tapped 4+ told", await page.$eval("#esquema-detalhe", (e) => e.textContent),
    await page.$eval(nivel, (g) => g.querySelector("title").textContent));
  confere("phone: the level schemes within the window",
    await page.$eval("#nucleo-esquema svg", (f) => f.getBoundingClientRect().right <= window.innerWidth), true);
  // The panel's own calculation: its controls, table and figure within the
  // window.
  const li = await calcularAqui(page, "7Li");
  confere("phone: 7Li computed here", li.r !== undefined && li.r.ok, true);
  confere("phone: the states computed here within the window", await page.evaluate(() => {
    const p = document.getElementById("painel");
    return document.documentElement.scrollWidth <= window.innerWidth && p.getBoundingClientRect().right <= window.innerWidth &&
      p.scrollWidth <= p.clientWidth;
  }), true);
}

// One browser with a fresh profile and the page opened in it, watched for
// script errors and requests outside the folder; corpo checks it.
async function emNavegador(nome, onde, corpo) {
  prefixo = nome + onde + ": ";
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "mc-" + nome + "-"));
  const browser = await lancar(nome, perfil);
  try {
    const erros = [];
    const fora = [];
    const page = await browser.newPage();
    vigiar(page, erros, fora);
    await page.setViewport({ width: 1300, height: 900 });
    await abrir(page);
    await corpo(browser, page, erros, fora);
  } finally {
    await browser.close();
    fs.rmSync(perfil, { recursive: true, force: true });
  }
}

// The folder served as any static server serves files (a type by the
// extension, nothing outside the folder, no index of folders), opened in
// each browser: the page loads, the dialogue asks its first question, the
// worker computes 20Ne as the native program does, with no request outside
// the server and no script error.
async function porServidor() {
  const tipos = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
    ".json": "application/json", ".svg": "image/svg+xml", ".wasm": "application/wasm", ".png": "image/png",
  };
  const servidor = http.createServer((req, res) => {
    const caminho = path.normalize(path.join(pasta, decodeURIComponent(new URL(req.url, "http://x").pathname)));
    if (!caminho.startsWith(pasta + path.sep) || !fs.existsSync(caminho) || !fs.statSync(caminho).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": tipos[path.extname(caminho)] || "application/octet-stream" });
    fs.createReadStream(caminho).pipe(res);
  });
  await new Promise((ok) => servidor.listen(0, "127.0.0.1", ok));
  dentro = `http://127.0.0.1:${servidor.address().port}/`;
  url = dentro + "index.html";
  try {
    for (const nome of navegadores) {
      await emNavegador(nome, " (servidor)", async (browser, page, erros, fora) => {
        confere("the first question", (await texto(page)).trimEnd().endsWith(pedidoZ.trimEnd()), true);
        conferirIc("20Ne", await calcularAqui(page, "20Ne"), icNativo(["10", "20"]));
        confere("no request leaves the server's folder", fora.join(" "), "");
        confere("no script error", erros.join("\n"), "");
      });
    }
  } finally {
    servidor.close();
  }
}

async function main() {
  if (process.env.MC_SERVIDOR) return porServidor();
  if (!tabelaCsv || !niveisCsv) throw new Error("uso: node web/verifica_pagina.js PASTA TABELA.csv NIVEIS.csv");
  const tabela = lerCsv(fs.readFileSync(tabelaCsv, "utf8"));
  const pares = lerLinhasCsv(fs.readFileSync(niveisCsv, "utf8"));
  for (const nome of navegadores) {
    await emNavegador(nome, "", async (browser, page, erros, fora) => {
      const primeiro = await dialogo(page);
      await painel(page, tabela);
      await esquemas(page, pares);
      await calculoIc(page);
      await teclado(page);
      await axe(page);
      const fone = await browser.newPage();
      vigiar(fone, erros, fora);
      await telefone(fone, nome);
      confere("no request leaves the folder", fora.join(" "), "");
      confere("no script error", erros.join("\n"), "");
      console.log(`${nome}: first question after ${primeiro === null ? "?" : primeiro.toFixed(0)} ms`);
    });
  }
  let bytes = 0;
  for (const f of fs.readdirSync(pasta)) bytes += fs.statSync(path.join(pasta, f)).size;
  console.log(`page: ${bytes} bytes in ${fs.readdirSync(pasta).length} files`);
}

main().then(
  () => {
    if (falhas > 0) {
      console.log("verifica_pagina: " + falhas + " FAILED");
      process.exit(1);
    }
    console.log("verifica_pagina: all passed");
  },
  (e) => {
    console.log("verifica_pagina: " + (e && e.stack ? e.stack : e));
    process.exit(1);
  },
);

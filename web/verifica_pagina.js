// Checks the terminal page in Debian's chromium, headless, driven by
// puppeteer-core: the page is opened from disk, typed at as a user types,
// and the terminal's text compared with the screen the dialogue must leave.
//
//   node web/verifica_pagina.js build/web [/usr/bin/chromium]
//
// Prints the time from opening the page to the first question, and the
// page's size; neither is a pass condition.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const pasta = path.resolve(process.argv[2] || "build/web");
const chromium = process.argv[3] || "/usr/bin/chromium";
const url = "file://" + path.join(pasta, "index.html");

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
function confere(nome, obtido, esperado) {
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

async function main() {
  const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "mc-chromium-"));
  const browser = await puppeteer.launch({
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
  try {
    const page = await browser.newPage();
    const pedidos = [];
    const erros = [];
    page.on("request", (r) => pedidos.push(r.url()));
    page.on("pageerror", (e) => erros.push(String(e)));
    page.on("console", (m) => {
      if (m.type() === "error") erros.push(m.text());
    });

    const texto = () => page.evaluate(() => window.modeloCamadas.texto());
    // Waits until the page's state satisfies cond; a page that never gets
    // there fails the check after a generous bound instead of hanging.
    async function ate(nome, cond) {
      try {
        await page.waitForFunction(cond, { timeout: 30000, polling: 20 });
      } catch (e) {
        falhas++;
        console.log("FAIL " + nome + ": never reached; the screen:\n" + (await texto()));
        throw e;
      }
    }
    const telaTermina = (fim) => `window.modeloCamadas && window.modeloCamadas.texto().endsWith(${JSON.stringify(fim)})`;
    const fimDaExecucao = (n) =>
      `window.modeloCamadas.fim && window.modeloCamadas.execucoes === ${n} && ` +
      `window.modeloCamadas.texto().includes("Enter: nova execução.]")`;
    const teclar = async (s) => page.keyboard.type(s);
    const tecla = async (k) => page.keyboard.press(k);
    const ctrlD = async () => {
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyD");
      await page.keyboard.up("Control");
    };

    await page.goto(url, { waitUntil: "load" });
    await ate("the first question", telaTermina(pedidoZ.trimEnd()));
    await page.evaluate(() => window.modeloCamadas.terminal.focus());
    const primeiro = await page.evaluate(() => window.modeloCamadas.primeiroPedido);
    confere("opening: the banner and the Z question, nothing else", await texto(), aberturaSo);
    confere(
      "a terminal of at least 80 columns",
      await page.evaluate(() => window.modeloCamadas.terminal.cols >= 80),
      true,
    );

    // A whole session, typed: Z 19, A 40, s, 83, 209, n, Return.
    await teclar("19");
    await tecla("Enter");
    await teclar("40");
    await tecla("Enter");
    await ate("the repeat question after 19 40", telaTermina(repetir.trimEnd()));
    confere("the odd-odd report of 19 40", await texto(), impar19.concat([repetir.trimEnd()]).join("\n"));
    await teclar("s");
    await tecla("Enter");
    await ate("the second Z question", `window.modeloCamadas.texto().split("\\n").length < 12 && ${telaTermina(pedidoZ.trimEnd())}`);
    confere("the clear leaves only the new banner", await texto(), aberturaSo);
    await teclar("83");
    await tecla("Enter");
    await teclar("209");
    await tecla("Enter");
    await ate("the repeat question after 83 209", telaTermina(repetir.trimEnd()));
    await teclar("n");
    await tecla("Enter");
    await ate("the pause", telaTermina(pausa));
    await tecla("Enter");
    await ate("the end of the first run", fimDaExecucao(1));
    confere(
      "the whole session's last screen, with the exit status",
      await texto(),
      bismuto.concat([repetir + "n", pausa, "", estadoFinal(0)]).join("\n"),
    );
    confere("exit status 0 below the terminal", await page.$eval("#estado", (e) => e.textContent), "Estado de saída: 0 (fim normal).");

    // A new run from Enter; Backspace edits the line before it is sent.
    await tecla("Enter");
    await ate("the second run's Z question", `window.modeloCamadas.execucoes === 2 && ${telaTermina(pedidoZ.trimEnd())}`);
    confere("a new run: the clear leaves only the new banner", await texto(), aberturaSo);
    await teclar("61");
    await tecla("Backspace");
    await tecla("Enter");
    await teclar("1x");
    await tecla("Backspace");
    await teclar("3");
    await tecla("Backspace");
    await teclar("2");
    await tecla("Enter");
    await ate("the repeat question after 6 12", telaTermina(repetir.trimEnd()));
    confere("Backspace: the program reads 6 and 12", await texto(), carbono.concat([repetir.trimEnd()]).join("\n"));
    await teclar("n");
    await tecla("Enter");
    await ate("the pause of the second run", telaTermina(pausa));
    // Ctrl+D at the pause: the pause read meets the end, no location line.
    await ctrlD();
    await ate("the end of the second run", fimDaExecucao(2));
    confere(
      "Ctrl+D at the pause: the report without a location line, status 2",
      await texto(),
      carbono.concat([repetir + "n", pausa], relatorio(0, "End of file"), [estadoFinal(2)]).join("\n"),
    );

    // A new run from the button; Ctrl+D at the Z question.
    await page.click("#novamente");
    await ate("the third run's Z question", `window.modeloCamadas.execucoes === 3 && ${telaTermina(pedidoZ.trimEnd())}`);
    await page.evaluate(() => window.modeloCamadas.terminal.focus());
    await ctrlD();
    await ate("the end of the third run", fimDaExecucao(3));
    confere(
      "Ctrl+D at the Z question: the end-of-input report and the status",
      await texto(),
      banner.concat(relatorio(20, "End of file").map((l, i) => (i === 0 ? pedidoZ + l : l)), [estadoFinal(2)]).join("\n"),
    );
    confere("exit status 2 below the terminal", await page.$eval("#estado", (e) => e.textContent.startsWith("Estado de saída: 2 ")), true);

    // Ctrl+D within a line sends the line without its end: 42 is Z, and the
    // A question then meets the end of the input.
    await tecla("Enter");
    await ate("the fourth run's Z question", `window.modeloCamadas.execucoes === 4 && ${telaTermina(pedidoZ.trimEnd())}`);
    await teclar("42");
    await ctrlD();
    await ctrlD();
    await ate("the end of the fourth run", fimDaExecucao(4));
    confere(
      "Ctrl+D after 42: Z is 42, the A question meets the end",
      await texto(),
      banner.concat(
        relatorio(22, "End of file").map((l, i) => (i === 0 ? pedidoZ + "42" + pedidoA + l : l)),
        [estadoFinal(2)],
      ).join("\n"),
    );

    // A paste of several lines is typed input.
    await tecla("Enter");
    await ate("the fifth run's Z question", `window.modeloCamadas.execucoes === 5 && ${telaTermina(pedidoZ.trimEnd())}`);
    await page.evaluate(() => window.modeloCamadas.terminal.paste("19\n40\nn\n\n"));
    await ate("the end of the fifth run", fimDaExecucao(5));
    confere(
      "a pasted session",
      await texto(),
      impar19.concat([repetir + "n", pausa, "", estadoFinal(0)]).join("\n"),
    );

    const fora = pedidos.filter((u) => !u.startsWith("file://") && !u.startsWith("data:"));
    confere("no request leaves the disk", fora.join(" "), "");
    confere("no script error", erros.join("\n"), "");

    let bytes = 0;
    for (const f of fs.readdirSync(pasta)) bytes += fs.statSync(path.join(pasta, f)).size;
    console.log(`page: ${bytes} bytes in ${fs.readdirSync(pasta).length} files; first question after ${primeiro === null ? "?" : primeiro.toFixed(0)} ms`);
  } finally {
    await browser.close();
    fs.rmSync(perfil, { recursive: true, force: true });
  }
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

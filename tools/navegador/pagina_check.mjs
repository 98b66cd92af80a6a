// Loads the page that `camadas_medidas --html` writes in Debian's chromium,
// headless, from disk, and checks the rendered DOM against the table that
// `camadas_medidas --tabela --csv` writes for the same data:
//   - no script error, no console error, no request that leaves the disk;
//   - the Schmidt diagram holds one point per row whose moment is set against
//     the two lines (column schmidt_entre not empty), for the same nuclei,
//     each with a <title> that names its nucleus;
//   - the chart holds one cell per row, likewise;
//   - the table holds one row per row (window.paginaMedidas.linhas(), of
//     which the box draws those in view); a click on a header sorts by it
//     and a second click reverses the order; the filters keep only what
//     matches; a click on a point shows its nucleus in the panel, or, where
//     points overlap, offers it among the nuclei there.
//
//   node pagina_check.mjs PAGE.html TABLE.csv [SCREENSHOT.png]
//
// CHROMIUM names another browser binary (default /usr/bin/chromium).
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [pagina, tabela, retrato] = process.argv.slice(2);
if (!pagina || !tabela) {
  console.error("uso: node pagina_check.mjs PAGINA.html TABELA.csv [RETRATO.png]");
  process.exit(2);
}

// RFC 4180: quoted fields may hold commas, quotes (doubled) and line ends.
function lerCsv(texto) {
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
    else if (c === "\r" && texto[i + 1] === "\n") {
      linha.push(campo); linhas.push(linha); linha = []; campo = ""; ++i;
    } else campo += c;
  }
  if (campo !== "" || linha.length > 0) { linha.push(campo); linhas.push(linha); }
  const [cabecalho, ...resto] = linhas;
  return resto.map((r) => Object.fromEntries(cabecalho.map((h, k) => [h, r[k]])));
}

const falhas = [];
function exigir(ok, mensagem) {
  if (!ok) falhas.push(mensagem);
}
function mesmoConjunto(a, b) {
  const x = [...a].sort(), y = [...b].sort();
  return x.length === y.length && x.every((v, i) => v === y[i]);
}

const linhasCsv = lerCsv(fs.readFileSync(tabela, "utf8"));
const nucleos = linhasCsv.map((r) => r.nucleo);
const comPonto = linhasCsv.filter((r) => r.schmidt_entre !== "").map((r) => r.nucleo);

const perfil = fs.mkdtempSync(path.join(os.tmpdir(), "camadas-chromium-"));
const navegador = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${perfil}`,
  ],
});
try {
  const aba = await navegador.newPage();
  await aba.setViewport({ width: 1300, height: 900 });
  aba.on("pageerror", (e) => falhas.push(`erro de script: ${e.message}`));
  aba.on("console", (m) => {
    if (m.type() === "error") falhas.push(`erro no console: ${m.text()}`);
  });
  aba.on("request", (r) => {
    if (!/^(file|data|about):/.test(r.url())) falhas.push(`pedido para fora do disco: ${r.url()}`);
  });
  const url = pathToFileURL(path.resolve(pagina)).href;
  await aba.goto(url, { waitUntil: "load" });
  await aba.waitForFunction("window.paginaMedidas !== undefined", { timeout: 30000 });

  const dom = await aba.evaluate(() => {
    const titulo = (el) => el.querySelector("title")?.textContent ?? "";
    const pontos = [...document.querySelectorAll("#fig-schmidt .ponto")];
    const celulas = [...document.querySelectorAll("#fig-carta g.celulas rect")];
    const caixa = (id) => {
      const b = document.getElementById(id).getBoundingClientRect();
      return b.width * b.height;
    };
    return {
      pontos: pontos.map((p) => ({ n: p.dataset.nucleo, t: titulo(p) })),
      celulas: celulas.map((c) => ({ n: c.dataset.nucleo, t: titulo(c) })),
      linhas: window.paginaMedidas.linhas().length,
      areaSchmidt: caixa("fig-schmidt"),
      areaCarta: caixa("fig-carta"),
      linhasSchmidt: document.querySelectorAll("#fig-schmidt polyline").length,
    };
  });
  exigir(dom.pontos.length === comPonto.length,
    `diagrama: ${dom.pontos.length} pontos, a tabela tem ${comPonto.length} momentos frente as linhas`);
  exigir(mesmoConjunto(dom.pontos.map((p) => p.n), comPonto), "diagrama: outros nucleos que a tabela");
  exigir(dom.pontos.every((p) => p.t.startsWith(p.n + " ")), "diagrama: um ponto sem titulo com o seu nucleo");
  exigir(dom.celulas.length === nucleos.length,
    `carta: ${dom.celulas.length} celulas, a tabela tem ${nucleos.length} estados fundamentais`);
  exigir(mesmoConjunto(dom.celulas.map((c) => c.n), nucleos), "carta: outros nucleos que a tabela");
  exigir(dom.celulas.every((c) => c.t.startsWith(c.n + " ")), "carta: uma celula sem titulo com o seu nucleo");
  exigir(dom.linhas === nucleos.length, `tabela: ${dom.linhas} linhas, o CSV tem ${nucleos.length}`);
  exigir(dom.areaSchmidt > 0 && dom.areaCarta > 0, "uma figura nao ocupa lugar na pagina");
  exigir(dom.linhasSchmidt === 4, `diagrama: ${dom.linhasSchmidt} linhas de Schmidt, e nao 4`);

  // The cells of column i, as the rows stand now (sorted, and only those
  // the filters keep); the box must draw the first of them.
  const coluna = async (i) => {
    const [linhas, desenhadas] = await aba.evaluate(() => [window.paginaMedidas.linhas(),
      [...document.querySelectorAll("#tabela tbody tr[data-i]")].map((tr) => tr.cells[0].textContent)]);
    exigir(desenhadas.length > 0 && desenhadas.every((n, k) => linhas[k] && linhas[k].nome === n),
      "tabela: as linhas desenhadas nao sao as primeiras da ordem");
    return linhas.map((l) => ({ t: l.celulas[i], v: l.v[i] }));
  };
  const cabecalho = await aba.$$eval("#tabela thead th", (ths) => ths.map((t) => t.textContent));
  const indice = (nome) => cabecalho.indexOf(nome);
  const ordenado = (xs, cmp) => xs.every((x, k) => k === 0 || cmp(xs[k - 1], x) <= 0);
  const clicar = async (nome) => {
    await aba.click(`#tabela thead th:nth-child(${indice(nome) + 1})`);
    return aba.$eval(`#tabela thead th:nth-child(${indice(nome) + 1})`, (t) => t.getAttribute("aria-sort"));
  };

  for (const nome of ["Z"]) {
    exigir(indice(nome) >= 0, `tabela: sem a coluna ${nome}`);
    exigir((await clicar(nome)) === "ascending", `ordenar por ${nome}: aria-sort nao diz ascending`);
    const sobe = (await coluna(indice(nome))).map((c) => Number(c.t));
    exigir(ordenado(sobe, (a, b) => a - b), `ordenar por ${nome}: a coluna nao ficou em ordem crescente`);
    exigir((await clicar(nome)) === "descending", `ordenar por ${nome} de novo: aria-sort nao diz descending`);
    const desce = (await coluna(indice(nome))).map((c) => Number(c.t));
    exigir(ordenado(desce, (a, b) => b - a), `ordenar por ${nome} de novo: nao ficou em ordem decrescente`);
  }
  // A numeric column with empty cells: values ascending, the empty ones last.
  const mu = "\u03bc medido";
  exigir((await clicar(mu)) === "ascending", "ordenar por mu medido: aria-sort nao diz ascending");
  const mus = (await coluna(indice(mu))).map((c) => (c.v === "" ? null : Number(c.v)));
  const primeiroVazio = mus.indexOf(null);
  exigir(primeiroVazio > 0 && mus.slice(primeiroVazio).every((v) => v === null),
    "ordenar por mu medido: celulas vazias no meio");
  exigir(ordenado(mus.slice(0, primeiroVazio), (a, b) => a - b), "ordenar por mu medido: fora de ordem");
  // A text column.
  const col = new Intl.Collator("pt", { numeric: true, sensitivity: "base" });
  exigir((await clicar("Veredito")) === "ascending", "ordenar por Veredito: aria-sort nao diz ascending");
  const vs = (await coluna(indice("Veredito"))).map((c) => c.t).filter((t) => t !== "");
  exigir(ordenado(vs, (a, b) => col.compare(a, b)), "ordenar por Veredito: fora de ordem");

  // Filters.
  await aba.type("#filtro", "Bi");
  const comBi = await coluna(indice("Núcleo"));
  exigir(comBi.length > 0 && comBi.length < nucleos.length, `filtro "Bi": ${comBi.length} linhas`);
  const textosBi = await aba.evaluate(() => window.paginaMedidas.linhas()
    .map((l) => l.celulas.join(" ").toLowerCase()));
  exigir(textosBi.every((t) => t.includes("bi")), 'filtro "Bi": uma linha visivel sem "bi"');
  await aba.$eval("#filtro", (i) => { i.value = ""; i.dispatchEvent(new Event("input")); });
  await aba.select("#filtro-classe", "discorda");
  const ks = await aba.evaluate(() => window.paginaMedidas.linhas().map((l) => l.k));
  exigir(ks.length > 0 && ks.every((k) => k === "discorda"), "filtro de classe: outra classe visivel");
  await aba.select("#filtro-classe", "");
  // A click on the first point shows its nucleus, or offers it with the
  // others drawn at the same place.
  if (dom.pontos.length > 0) {
    await aba.$eval("#fig-schmidt .ponto", (p) => p.dispatchEvent(new MouseEvent("click", { bubbles: true })));
    const visto = await aba.evaluate(() => ({
      escolha: document.getElementById("escolha").hidden ? null
        : [...document.querySelectorAll("#escolha button")].map((b) => b.textContent),
      nome: document.getElementById("nucleo-nome")?.firstChild?.textContent ?? "",
    }));
    if (visto.escolha === null) {
      exigir(visto.nome === dom.pontos[0].n, `clique num ponto: o painel mostra "${visto.nome}"`);
    } else {
      exigir(visto.escolha.includes(dom.pontos[0].n) && visto.escolha.length > 1,
        `clique num ponto: a escolha ${visto.escolha.join(" ")} nao tem ${dom.pontos[0].n}`);
    }
  }
  if (retrato) {
    await aba.$eval("#filtro", (i) => { i.value = ""; i.dispatchEvent(new Event("input")); });
    await aba.evaluate(() => window.scrollTo(0, 0));
    await aba.screenshot({ path: retrato, fullPage: false });
  }
  console.log(`pagina: ${dom.pontos.length} pontos, ${dom.celulas.length} celulas, ` +
    `${dom.linhas} linhas; ordenar e filtrar funcionam`);
} finally {
  await navegador.close();
  fs.rmSync(perfil, { recursive: true, force: true });
}

if (falhas.length > 0) {
  for (const f of falhas) console.error(`pagina_check: ${f}`);
  process.exit(1);
}

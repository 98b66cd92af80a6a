// The page's script. It looks up and draws what camadas_medidas computed
// and wrote into the page (the JSON in #dados-painel, painel.h): the nucleus
// panel, the search, the figures' clicks and the table, which draws only the
// rows in view so that a sort or a filter touches a few dozen rows. It
// computes nothing of the model, and every text it shows of the data comes
// typeset from there; the search asks the programs' C++ lookup, in a small
// WebAssembly module beside a page with the terminal, or looks the text up
// in the index that lookup made.
//
// What tests and curious users can look at: window.paginaMedidas (set, and
// "mc-pagina-pronta" told on window, once the page is in place), with
//   mostrar(i)    shows nucleus i (its index in the data) in the panel
//   buscar(text)  what a search finds: {i} or {aviso}
//   busca         who answers it: "c++" (the lookup's module) or "indice"
//   linhas()      the table's rows as they stand (sorted, filtered), each
//                 {nome, k, celulas: [text...], v: [sort value or undefined...]}
//   atual         the index shown in the panel, or null
"use strict";
(function () {
  // With the terminal, the page waits until the dialogue's first question
  // is on the screen; a page without it starts at once.
  // Its figures and data are then in a script beside it.
  if (document.getElementById("dados-painel")) {
    iniciar();
    return;
  }
  let feito = false;
  const carregar = () => {
    if (feito) return;
    feito = true;
    const s = document.createElement("script");
    s.src = "dados_pagina.js";
    s.onload = () => iniciar();
    s.onerror = () => {
      document.getElementById("nucleo").textContent =
        "Não foi possível ler dados_pagina.js, que deve estar ao lado desta página.";
    };
    document.body.append(s);
  };
  const t = window.modeloCamadas;
  if (t && t.primeiroPedido === null) {
    window.addEventListener("mc-primeiro-pedido", () => setTimeout(carregar, 0), { once: true });
    setTimeout(carregar, 3000);
  } else {
    carregar();
  }
})();

function iniciar() {
  const carga = window.mcCarga;
  for (const s of document.querySelectorAll(".svg-adiado")) {
    const caixa = document.createElement("div");
    caixa.innerHTML = carga ? carga.svg[s.id.slice(4)] : s.textContent;
    s.replaceWith(...caixa.childNodes);
  }
  const D = carga ? carga.dados : JSON.parse(document.getElementById("dados-painel").textContent);
  // The level schemes of the nuclei a mixing table holds: the figure
  // camadas_ic --svg draws, written by camadas_medidas (niveis_medidas.h).
  const fonteEsquemas = document.getElementById("dados-esquemas");
  const E = carga ? carga.esquemas || {} : fonteEsquemas ? JSON.parse(fonteEsquemas.textContent) : {};
  const C = {};
  D.campos.forEach((c, i) => (C[c] = i));
  const nucleos = D.nucleos;
  const $ = (id) => document.getElementById(id);
  // A field's text as shown, and a numeric field's value ([text, number]).
  const texto = (x, k) => { const v = x[C[k]]; return Array.isArray(v) ? v[0] : v; };
  const numero = (x, k) => { const v = x[C[k]]; return Array.isArray(v) ? v[1] : null; };
  const porZA = new Map();
  const porNome = new Map();
  nucleos.forEach((x, i) => {
    porZA.set(numero(x, "z") * 1000 + numero(x, "a"), i);
    porNome.set(texto(x, "nome"), i);
  });

  // ---- search: the index holds every text the program's own lookup takes
  // for a nucleus of the table, as typed where the letters' case matters
  // ("1n" is the neutron, "1N" nitrogen) and folded otherwise, by the
  // program's own folding (lower case, accents dropped).
  const B = D.busca;
  const porLinha = (grupos) => new Map(grupos.flatMap((ts, i) => ts.map((t) => [t, i])));
  const exatas = porLinha(B.exatas);
  const dobradas = porLinha(B.dobradas);
  function dobrar(s) {
    let r = "";
    for (const c of s) {
      const p = c.codePointAt(0);
      if (p >= 0x41 && p <= 0x5a) r += String.fromCharCode(p + 0x20);
      else if (p >= 0xc0 && p <= 0xff && B.dobra[p - 0xc0] !== ".") r += B.dobra[p - 0xc0];
      else r += c;
    }
    return r;
  }
  // The words as a shell splits them, one blank between them.
  const chave = (t) => t.split(/[ \t\n\r\f\v]+/).filter((w) => w !== "").join(" ");
  // The lookup itself, the programs' C++ (fontes/nome.h) in the small
  // WebAssembly module beside a page with the terminal (busca_pagina.js,
  // programas/busca_pagina.cpp): the nucleus it reads, found among the rows
  // by Z and A, or its nearest element names. Without the module (a page of
  // its own), the index the same lookup made, and no names offered.
  let moduloBusca = null;
  function buscar(t) {
    const k = chave(t);
    if (k === "") return { aviso: "" };
    let aviso = B.recusa[0] + k + B.recusa[1];
    if (moduloBusca) {
      const r = JSON.parse(moduloBusca.ccall("mc_busca", "string", ["string"], [t]));
      if (r.z !== undefined) {
        const i = porZA.get(r.z * 1000 + r.a);
        return i !== undefined ? { i } : { aviso };
      }
      if (r.proximos.length) aviso += B.parecidos + r.proximos.join(", ") + ".";
      return { aviso };
    }
    const i = exatas.has(k) ? exatas.get(k) : dobradas.get(dobrar(k));
    return i !== undefined ? { i } : { aviso };
  }
  function semDados(z, a) {
    return "Z = " + z + ", A = " + a + ": este núcleo não está na tabela (o modelo não o cobre ou o NUBASE2020 não tem o seu estado fundamental).";
  }

  // ---- the panel
  const corpoPainel = $("nucleo");
  const avisoBusca = $("busca-aviso");
  const escolha = $("escolha");
  const el = (tag, props, ...filhos) => {
    const e = document.createElement(tag);
    if (props) for (const [k, v] of Object.entries(props)) {
      if (k === "classe") e.className = v;
      else if (k.startsWith("data-") || k.startsWith("aria-") || k === "role") e.setAttribute(k, v);
      else e[k] = v;
    }
    for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
    return e;
  };
  function campos(lista) {
    const dl = el("dl");
    for (const [t, v] of lista) {
      if (v === "" || v === undefined) continue;
      dl.append(el("dt", null, t), el("dd", null, v));
    }
    return dl;
  }

  // The level diagram of one kind of nucleon: the filling order, highest
  // level on top, a gap with its magic number between the major shells.
  function diagrama(titulo, contagem) {
    const ocup = D.ocupacao[contagem] || [];
    const impar = D.impar[contagem];
    const lista = el("ol", { classe: "niveis", reversed: true, "aria-label": titulo });
    let ultimo = null;
    for (let k = D.niveis.length - 1; k >= 0; k--) {
      const nv = D.niveis[k];
      const n = ocup[k] || 0;
      if (nv.fecha) lista.append(el("li", { classe: "magico", "aria-hidden": "true" }, String(nv.fecha)));
      const vagas = el("span", { classe: "vagas", "aria-hidden": "true" });
      for (let s = 0; s < nv.capacidade; s++) {
        const impar_aqui = k === impar && s === n - 1;
        vagas.append(el("span", { classe: impar_aqui ? "vaga impar" : s < n ? "vaga cheia" : "vaga" }));
      }
      const li = el("li", {
        classe: "nivel" + (n > 0 ? " ocupado" : "") + (k === impar ? " com-impar" : ""),
        "data-nivel": nv.nome, "data-ocupacao": String(n),
      },
      el("span", { classe: "rotulo" }, nv.nome),
      vagas,
      el("span", { classe: "conta" }, n + "/" + nv.capacidade + (k === impar ? " (ímpar)" : "")));
      if (n > 0 && ultimo === null) ultimo = li;
      lista.append(li);
    }
    const caixa = el("div", { classe: "caixa-niveis", tabIndex: 0, role: "group", "aria-label": titulo },
      lista);
    return { caixa, ultimo };
  }

  function mostrar(i, origem) {
    const x = nucleos[i];
    const f = (nome) => texto(x, nome);
    api.atual = i;
    escolha.hidden = true;
    avisoBusca.textContent = "";
    const z = numero(x, "z"), n = numero(x, "n");
    const nomeEl = D.elementos[z - 1];
    const cab = el("h3", { id: "nucleo-nome" }, f("nome"),
      el("span", { classe: "sub" }, (nomeEl ? " " + nomeEl + "-" + f("a") : "") + " · Z = " + z + ", N = " + n + ", A = " + f("a")));
    const niveis = el("div", { classe: "diagramas" });
    const dp = diagrama("Níveis de prótons (Z = " + z + ")", z);
    const dn = diagrama("Níveis de nêutrons (N = " + n + ")", n);
    niveis.append(
      el("figure", { classe: "diagrama", id: "niveis-proton" }, el("figcaption", null, "Prótons, Z = " + z), dp.caixa),
      el("figure", { classe: "diagrama", id: "niveis-neutron" }, el("figcaption", null, "Nêutrons, N = " + n), dn.caixa));
    const previsao = [["Nível(is)", f("niveis")], ["Jπ previsto", f("previsto")]];
    if (f("proton_nivel") && f("neutron_nivel")) {
      previsao.push(["μ do próton", f("proton_mu") + " μN (partícula única), " + f("proton_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ do nêutron", f("neutron_mu") + " μN (partícula única), " + f("neutron_mu_schmidt") + " μN (Schmidt)"]);
      previsao.push(["μ somado", f("mu") + " μN (partícula única), " + f("mu_schmidt") + " μN (Schmidt)"]);
    } else {
      previsao.push(["μ (partícula única)", f("mu") + " μN"], ["μ (Schmidt)", f("mu_schmidt") + " μN"]);
    }
    const medido = [
      ["Jπ (NUBASE2020, linha " + f("nubase_linha") + ")", f("jpi_medido") + " (" + f("jpi_situacao") + ")"],
      ["μ (" + (f("mu_fonte") || "IAEA") + ")", f("mu_leituras") || f("mu_medido") || "nenhum valor na tabela da IAEA"],
      ["Estado do μ medido", f("mu_jpi") ? "Jπ " + f("mu_jpi") + (f("mu_metodo") ? ", método " + f("mu_metodo") : "") : ""],
      ["Referência", f("referencia")],
    ];
    const veredito = el("p", { classe: "veredito", "data-k": f("classe") },
      el("strong", null, "Veredito: "), f("veredito_curto") + (f("veredito_nota") ? " (" + f("veredito_nota") + ")" : ""));
    const extra = campos([["Regra forte de Nordheim", f("nordheim_nota")], ["Linhas de Schmidt", f("schmidt")]]);
    const partes = [cab, niveis, el("h4", null, "Previsão do modelo de camadas"), campos(previsao),
      el("h4", null, "Medido"), campos(medido), veredito, extra];
    const ic = D.ic[f("nome")];
    if (ic || f("ic_nota")) partes.push(esquemaIc(ic, f("ic_nota")));
    // A run of the nucleus shown before stops: its answer has no place now.
    if (IC.rodando) pararIc();
    if (icArquivo && (ic || f("ic_nota"))) partes.push(calculoAqui(x, ic));
    if (E[f("nome")]) partes.push(esquemaTabela(E[f("nome")]));
    corpoPainel.replaceChildren(...partes);
    for (const d of [dp, dn]) {
      if (d.ultimo) d.caixa.scrollTop = Math.max(0, d.ultimo.offsetTop - d.caixa.clientHeight / 2);
    }
    if (origem === "tabela" || origem === "figura") $("painel").scrollIntoView({ block: "nearest" });
  }

  // The configuration-mixing states the shipped tables hold for the nucleus,
  // lowest first, and where the others come from.
  function esquemaIc(ic, nota) {
    const partes = [el("h4", null, "Mistura de configurações")];
    if (ic) {
      const cab = el("tr", null, ...D.icColunas.map((t) => el("th", { scope: "col" }, t)));
      const corpo = el("tbody", null, ...ic.estados.map((e) => el("tr", null, ...e.map((v) => el("td", null, v)))));
      partes.push(el("table", { classe: "estados-ic" }, el("caption", null, ic.titulo), el("thead", null, cab), corpo));
    }
    if (nota) partes.push(el("p", null, nota));
    return el("section", { classe: "ic", id: "nucleo-ic" }, ...partes);
  }

  // The computed and measured level schemes side by side. Each level is
  // reached by Tab and by a tap; the one pointed at, focused or tapped is
  // told in words below the figure (its Jπ, energy, half-life and
  // assignment, as its <title> holds them), for a keyboard, a phone and a
  // screen reader alike.
  function esquemaTabela(x) {
    const figura = el("div", { classe: "figura-esquema" });
    figura.innerHTML = x.svg;
    const detalhe = el("p", { id: "esquema-detalhe", "aria-live": "polite" },
      "Aponte, toque ou use Tab num nível para ver o seu Jπ, a energia, a meia-vida e a atribuição.");
    const svg = figura.querySelector("svg");
    if (svg) {
      svg.removeAttribute("width");
      svg.removeAttribute("height");
      svg.setAttribute("role", "group");
      svg.setAttribute("aria-label", x.titulo);
    }
    const dizer = (g) => {
      for (const h of figura.querySelectorAll("g.nivel.escolhido")) h.classList.remove("escolhido");
      g.classList.add("escolhido");
      detalhe.textContent = g.querySelector("title").textContent;
    };
    const gs = [...figura.querySelectorAll("g.nivel")];
    for (const g of gs) {
      g.setAttribute("tabindex", "0");
      g.setAttribute("role", "img");
      g.setAttribute("aria-label", g.querySelector("title").textContent);
      g.addEventListener("focus", () => dizer(g));
    }
    // The pointer, a tap or a click anywhere on the figure tells the level
    // nearest to it: a level is a thin line and a label, too small a target
    // for a finger on a phone's narrow figure. Nearest: the least distance
    // to its box (0 inside), then to its box's centre.
    const maisPerto = (ev) => {
      let melhor = null, chave = null;
      for (const g of gs) {
        const r = g.getBoundingClientRect();
        const dx = Math.max(r.left - ev.clientX, 0, ev.clientX - r.right);
        const dy = Math.max(r.top - ev.clientY, 0, ev.clientY - r.bottom);
        const c = [Math.hypot(dx, dy), Math.hypot(ev.clientX - (r.left + r.right) / 2, ev.clientY - (r.top + r.bottom) / 2)];
        if (chave === null || c[0] < chave[0] || (c[0] === chave[0] && c[1] < chave[1])) {
          melhor = g;
          chave = c;
        }
      }
      if (melhor && !melhor.classList.contains("escolhido")) dizer(melhor);
    };
    figura.addEventListener("click", maisPerto);
    figura.addEventListener("mousemove", maisPerto);
    return el("section", { classe: "esquema", id: "nucleo-esquema" },
      el("h4", null, "Níveis calculados e medidos"), el("p", { classe: "sub" }, x.titulo), figura, detalhe);
  }

  // ---- configuration mixing computed here: the library's module in a Web
  // Worker made from ic_pagina.js beside the page (tools/wasm_build.sh,
  // web/pagina/ic_trabalhador.js), so that the page never waits for a run and
  // a run can be stopped. This script passes the controls and draws the
  // answer: every number, text of a number and label of a changed
  // Hamiltonian comes from the C++ library (src/ic/servico.h).
  const icArquivo = $("painel").dataset.ic;
  const IC = { trabalhador: null, pronto: null, id: 0, espera: new Map(), rodando: false,
    estimativa: null, resultado: null, ms: null };
  function carregarScript(src, global) {
    return new Promise((ok, falha) => {
      if (window[global]) return ok();
      const s = document.createElement("script");
      s.src = src;
      s.onload = () => ok();
      s.onerror = () => falha(new Error("Não foi possível ler " + src + ", que deve estar ao lado desta página."));
      document.body.append(s);
    });
  }
  function trabalhador() {
    if (IC.pronto) return IC.pronto;
    // The measured levels load beside the module; a page without them
    // draws the computed states alone.
    carregarScript("niveis_pagina.js", "mcNiveis").catch(() => {});
    IC.pronto = carregarScript(icArquivo, "mcIc").then(() => new Promise((ok, falha) => {
      const url = URL.createObjectURL(new Blob([window.mcIc.fonte], { type: "text/javascript" }));
      const w = new Worker(url);
      IC.trabalhador = w;
      w.onmessage = (ev) => {
        const m = ev.data;
        const e = IC.espera.get(m.id);
        if (m.tipo === "pronto") ok(w);
        else if (m.tipo === "falha") falha(new Error(m.erro));
        else if (m.tipo === "progresso" && e && e.progresso) e.progresso(m.produtos, m.residuo);
        else if (m.tipo === "resposta" && e) {
          IC.espera.delete(m.id);
          e.ok(m);
        }
      };
      w.onerror = (ev) => {
        ev.preventDefault();
        const erro = new Error("O processo de cálculo falhou" + (ev.message ? ": " + ev.message : "") + ".");
        for (const x of IC.espera.values()) x.falha(erro);
        IC.espera.clear();
        falha(erro);
      };
      w.postMessage({ tipo: "iniciar", interacoes: window.mcIc.interacoes });
    }));
    IC.pronto.catch(() => { IC.pronto = null; });
    return IC.pronto;
  }
  function pedir(msg, progresso) {
    return trabalhador().then((w) => new Promise((ok, falha) => {
      const id = ++IC.id;
      IC.espera.set(id, { ok, falha, progresso });
      w.postMessage(Object.assign({}, msg, { id }));
    }));
  }
  // Ends the worker, and with it the run; the next request makes another.
  function pararIc() {
    if (IC.trabalhador) IC.trabalhador.terminate();
    IC.trabalhador = null;
    IC.pronto = null;
    IC.rodando = false;
    for (const e of IC.espera.values()) e.falha(new Error("parado"));
    IC.espera.clear();
  }

  // The arrows' scale of the level scheme: B(E2) in e² fm⁴ per pixel of
  // width, the least width and the least B(E2) drawn (as the tables'
  // figure, saidas/esquema.h).
  const E2_POR_PIXEL = 10, LARGURA_MINIMA_E2 = 0.5, BE2_MINIMO = 1;
  // The level scheme: one column per spectrum (Ex, lowest at the bottom, J^pi
  // and Ex beside each line), the same scale for all. A column with setas
  // ([{de, para, be2, titulo}], indices in its levels) draws them as arrows
  // down from level de to level para.
  function esquemaNiveis(colunas, titulo) {
    const ns = "http://www.w3.org/2000/svg";
    const alto = 300, topo = 34, base = 16;
    const largura = (c) => (c.setas ? 190 : 140);
    const emax = Math.max(1, ...colunas.flatMap((c) => c.niveis.map((n) => n.ex)));
    const svg = document.createElementNS(ns, "svg");
    svg.setAttribute("viewBox", "0 0 " + colunas.reduce((s, c) => s + largura(c), 0) + " " + (alto + topo + base));
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", titulo);
    svg.setAttribute("class", "esquema-ic");
    const t = document.createElementNS(ns, "title");
    t.textContent = titulo;
    svg.append(t);
    const y = (ex) => topo + alto - (ex / emax) * alto;
    let esquerda = 0;
    colunas.forEach((c) => {
      const g = document.createElementNS(ns, "g");
      g.setAttribute("class", "coluna " + c.classe);
      const x0 = esquerda + 8;
      esquerda += largura(c);
      const cab = document.createElementNS(ns, "text");
      cab.setAttribute("x", x0);
      cab.setAttribute("y", 14);
      cab.setAttribute("class", "cabeca");
      cab.textContent = c.titulo;
      const sub = document.createElementNS(ns, "text");
      sub.setAttribute("x", x0);
      sub.setAttribute("y", 27);
      sub.setAttribute("class", "sub");
      sub.textContent = c.sub;
      g.append(cab, sub);
      let ultimo = Infinity;
      for (const n of c.niveis) {
        const yy = y(n.ex);
        const l = document.createElementNS(ns, "line");
        l.setAttribute("x1", x0);
        l.setAttribute("x2", x0 + 50);
        l.setAttribute("y1", yy);
        l.setAttribute("y2", yy);
        l.setAttribute("data-ex", String(n.ex));
        if (n.tentativa) l.setAttribute("stroke-dasharray", "4 3");
        const r = document.createElementNS(ns, "text");
        // Labels that would overlap move up by the least that separates them.
        const yt = Math.min(yy + 4, ultimo - 11);
        ultimo = yt;
        r.setAttribute("x", x0 + 54);
        r.setAttribute("y", yt);
        r.textContent = n.jpi + " " + n.rotulo + (n.q ? " Q " + n.q : "");
        g.append(l, r);
      }
      let k = 0;
      for (const f of c.setas || []) {
        if (f.be2 < BE2_MINIMO) continue;
        const w = Math.max(LARGURA_MINIMA_E2, f.be2 / E2_POR_PIXEL);
        const x = x0 + 5 + 8 * (k++ % 6);
        const y1 = y(c.niveis[f.de].ex), y2 = y(c.niveis[f.para].ex), ponta = 4 + w;
        const s = document.createElementNS(ns, "g");
        s.setAttribute("class", "e2");
        s.setAttribute("data-de", String(f.de));
        s.setAttribute("data-para", String(f.para));
        const t = document.createElementNS(ns, "title");
        t.textContent = f.titulo;
        const l = document.createElementNS(ns, "line");
        l.setAttribute("x1", x);
        l.setAttribute("x2", x);
        l.setAttribute("y1", y1);
        l.setAttribute("y2", Math.max(y1, y2 - ponta));
        l.style.strokeWidth = w + "px";
        const p = document.createElementNS(ns, "path");
        p.setAttribute("d", "M" + (x - w / 2 - 2) + "," + (y2 - ponta) + " L" + (x + w / 2 + 2) + "," + (y2 - ponta) + " L" + x + "," + y2 + " Z");
        s.append(t, l, p);
        g.append(s);
      }
      svg.append(g);
    });
    return svg;
  }

  function calculoAqui(x, publicado) {
    const z = numero(x, "z"), a = numero(x, "a"), nome = texto(x, "nome");
    const frases = {
      dois: "Multiplica toda a interação entre dois núcleons de valência; com 0 sobram só as energias de partícula única, e cada estado é uma soma delas.",
      pn: "Multiplica a interação entre um próton e um nêutron; com 0 ela some, e prótons e nêutrons se movem cada um no seu próprio campo.",
      pares: "Multiplica o emparelhamento: os elementos de J = 0 entre dois prótons ou entre dois nêutrons, que juntam as partículas iguais em pares de spin zero.",
      energia: "A energia de partícula única de cada órbita, para prótons e nêutrons (o valor publicado entra de início).",
    };
    const controles = el("fieldset", { classe: "ic-controles", id: "ic-controles" }, el("legend", null, "O Hamiltoniano"));
    const controle = (id, rotulo, frase, valor, passo, extra) => {
      const inp = el("input", { id, type: "number", step: passo, value: valor, inputMode: "decimal" });
      for (const [k, v] of Object.entries(extra || {})) inp.setAttribute(k, v);
      inp.setAttribute("aria-describedby", id + "-frase");
      controles.append(el("div", { classe: "ic-controle" }, el("label", { htmlFor: id }, rotulo), inp,
        frase ? el("p", { classe: "ic-frase", id: id + "-frase" }, frase) : null));
      return inp;
    };
    const fatores = {
      dois_corpos: controle("ic-dois", "Dois corpos ×", frases.dois, "1", "0.05", { min: "0", max: "5" }),
      pn: controle("ic-pn", "Próton-nêutron ×", frases.pn, "1", "0.05", { min: "0", max: "5" }),
      pares: controle("ic-pares", "Emparelhamento ×", frases.pares, "1", "0.05", { min: "0", max: "5" }),
    };
    const energias = el("div", { classe: "ic-energias", id: "ic-energias" });
    controles.append(energias);
    const situacao = el("p", { id: "ic-situacao", role: "status" }, "O Hamiltoniano publicado.");
    const repor = el("button", { type: "button", id: "ic-repor" }, "Repor o publicado");
    controles.append(el("div", { classe: "ic-linha" }, repor, situacao));
    const mudados = () => {
      const f = Object.values(fatores).some((i) => i.value !== "1");
      const e = [...energias.querySelectorAll("input")].some((i) => Number(i.value) !== Number(i.dataset.publicada));
      return f || e;
    };
    const atualizar = () => {
      situacao.textContent = mudados()
        ? "Controles mudados: o próximo cálculo usa um Hamiltoniano alterado, e o resultado o diz."
        : "O Hamiltoniano publicado.";
    };
    controles.addEventListener("input", atualizar);
    repor.addEventListener("click", () => {
      for (const i of Object.values(fatores)) i.value = "1";
      for (const i of energias.querySelectorAll("input")) i.value = i.dataset.publicada;
      atualizar();
    });
    const calcular = el("button", { type: "button", id: "ic-calcular" }, "Calcular aqui");
    const estimativa = el("p", { id: "ic-estimativa", role: "status" });
    const barra = el("progress", { id: "ic-barra", max: 1, value: 0 });
    const residuo = el("span", { id: "ic-residuo" });
    const parar = el("button", { type: "button", id: "ic-parar" }, "Parar");
    const andamento = el("div", { id: "ic-andamento", hidden: true },
      el("label", { htmlFor: "ic-barra" }, "Andamento"), barra, residuo, parar);
    const resultado = el("div", { id: "ic-resultado", "aria-live": "polite" });
    let est = null;
    IC.estimativa = null;
    IC.resultado = null;

    function preencher(orbitas) {
      energias.replaceChildren(el("p", { classe: "ic-frase", id: "ic-energia-frase" }, frases.energia));
      for (const o of orbitas) {
        const id = "ic-e-" + o.nome.replace("/", "-");
        const inp = el("input", { id, type: "number", step: "0.1", value: String(o.mev), inputMode: "decimal",
          "data-orbita": o.nome, "data-publicada": String(o.mev) });
        inp.setAttribute("min", "-50");
        inp.setAttribute("max", "50");
        inp.setAttribute("aria-describedby", "ic-energia-frase");
        energias.append(el("div", { classe: "ic-controle" }, el("label", { htmlFor: id }, o.nome + " (MeV)"), inp));
      }
    }
    function pedido() {
      const e = [...energias.querySelectorAll("input")]
        .filter((i) => Number(i.value) !== Number(i.dataset.publicada))
        .map((i) => i.dataset.orbita + "=" + (i.value === "" ? "?" : i.value)).join(";");
      const n = (i) => (i.value === "" ? NaN : Number(i.value));
      return { tipo: "calcula", z, a, dois_corpos: n(fatores.dois_corpos), pn: n(fatores.pn), pares: n(fatores.pares), energias: e };
    }
    function falhou(e) {
      IC.rodando = false;
      andamento.hidden = true;
      calcular.disabled = false;
      estimativa.textContent = e.message === "parado"
        ? "Cálculo parado. A página e os controles seguem usáveis; “" + calcular.textContent + "” começa de novo."
        : e.message;
    }
    function desenhar(r, ms) {
      // Each parity's basis named only in a space of both.
      const dims = r.paridades.map((p) => p.dimensao.toLocaleString("pt-BR") +
        (r.paridades.length < 2 ? "" : p.paridade < 0 ? " (paridade −)" : " (paridade +)")).join(" e ");
      const rotulo = r.alterado ? r.rotulo.replace(r.interacao, r.titulo) : r.titulo;
      const cab = el("tr", null, ...["estado", "E (MeV)", "Ex (MeV)", "J^pi", "<J^2>", "mu (muN)"].map((t) => el("th", { scope: "col" }, t)));
      const linhas = r.estados.map((e) => el("tr", null, ...e.textos.map((v) => el("td", null, v))));
      const produtos = r.paridades.reduce((s, p) => s + p.iteracoes, 0);
      const partes = [
        el("p", { classe: "ic-mostrado", id: "ic-mostrado" }, el("strong", null, "Calculado aqui, neste navegador: "),
          "interação " + rotulo + (r.alterado ? " (Hamiltoniano alterado)" : " (a publicada)") + "."),
      ];
      if (r.alterado) partes.push(el("p", { classe: "ic-alteracao", id: "ic-alteracao" }, r.alteracao));
      partes.push(el("table", { classe: "estados-ic", id: "ic-tabela" },
        el("caption", null, "Calculado aqui: " + rotulo + ", dimensão " + dims),
        el("thead", null, cab), el("tbody", null, ...linhas)));
      // The electromagnetic observables, as the library computed and
      // printed them (camadas_ic's section "Observáveis eletromagnéticos").
      const comQ = r.estados.map((e, k) => [k, e]).filter(([, e]) => e.q !== null);
      const tabela = (id, legenda, titulos, linhas) => el("table", { classe: "estados-ic", id },
        el("caption", null, legenda),
        el("thead", null, el("tr", null, ...titulos.map((t) => el("th", { scope: "col" }, t)))),
        el("tbody", null, ...linhas.map((l) => el("tr", null, ...l.map((v) => el("td", null, v))))));
      partes.push(el("section", { classe: "ic-em", id: "ic-em" },
        el("h5", null, "Observáveis eletromagnéticos"),
        el("p", { classe: "ic-frase", id: "ic-convencoes" }, "Convenções: " + r.em.convencoes +
          ". Q: momento de quadrupolo espectroscópico, em M = J. B: de cada estado para cada um mais baixo que as regras de seleção permitem; convenção de Edmonds, B(i → f) = |<f||T||i>|² / (2 J_i + 1)."),
        comQ.length
          ? tabela("ic-q", "Momento de quadrupolo dos estados com J ≥ 1", ["estado", "Jπ", "Ex (MeV)", "Q (e fm²)"],
            comQ.map(([, e]) => [e.textos[0], e.textos[3], e.textos[2], e.q_texto]))
          : el("p", { id: "ic-q" }, "Nenhum estado com J ≥ 1: Q é zero em J = 0 e J = 1/2."),
        r.em.transicoes.length
          ? tabela("ic-transicoes", "Transições entre os estados calculados", ["de", "Jπ", "para", "Jπ", "B(E2) (e² fm⁴)", "B(M1) (μN²)"],
            r.em.transicoes.map((t) => t.textos))
          : el("p", { id: "ic-transicoes" }, "Nenhuma transição: E2 e M1 não ligam estes estados.")));
      partes.push(el("p", { classe: "ic-frase" }, produtos + " produtos H·v em " + (ms / 1000).toFixed(1).replace(".", ",") +
        " s neste navegador. E: energia dos núcleons de valência, sem a do caroço e sem a coulombiana."));
      // The E2 transitions between the states computed here as arrows, the
      // library's B(E2) and its texts.
      const setas = r.em.transicoes.filter((t) => t.be2 !== null).map((t) => ({ de: t.i - 1, para: t.f - 1, be2: t.be2,
        titulo: "E2 " + t.textos[1] + " (" + t.textos[0] + ") → " + t.textos[3] + " (" + t.textos[2] + "): B(E2) = " + t.textos[4] + " e² fm⁴" }));
      const colunas = [{ classe: "aqui", titulo: "Calculado aqui", sub: rotulo, setas,
        niveis: r.estados.map((e) => ({ ex: e.ex, jpi: e.textos[3], rotulo: e.textos[2], q: e.q === null ? "" : e.q_texto })) }];
      if (publicado) {
        const num = (t) => Number(String(t).replace("−", "-"));
        colunas.push({ classe: "tabela", titulo: "Tabela publicada", sub: publicado.titulo.split(",")[0],
          niveis: publicado.estados.map((e) => ({ ex: num(e[2]), jpi: e[0], rotulo: e[2] })) });
      }
      // The measured levels, as RIPL-3 publishes them: a tentative J^pi
      // dashed, with its parentheses.
      const medidos = window.mcNiveis && window.mcNiveis.nucleos[nome];
      if (medidos && medidos.length) {
        const ate = Math.max(...colunas[0].niveis.map((n) => n.ex)) + 1;
        colunas.push({ classe: "medido", titulo: "Medido", sub: "RIPL-3 (ENSDF)",
          niveis: medidos.filter((m) => m[0] <= ate).map((m) => ({ ex: m[0], jpi: m[1] || "?", rotulo: m[0].toFixed(3), tentativa: m[2] !== "firme" })) });
      }
      const titulo = nome + ": Ex dos estados calculados aqui (" + rotulo + ")" + (publicado ? ", da tabela publicada (" + publicado.titulo.split(",")[0] + ")" : "") +
        (colunas.length > (publicado ? 2 : 1) ? " e níveis medidos (RIPL-3)" : "");
      partes.push(el("figure", { classe: "ic-figura", id: "ic-figura" }, esquemaNiveis(colunas, titulo),
        el("figcaption", null, "Esquema de níveis: à esquerda os estados calculados aqui" + (r.alterado ? " com o Hamiltoniano alterado" : "") +
          (publicado ? "; ao lado, os da tabela publicada do repositório (o Hamiltoniano publicado)" : "") +
          (medidos && medidos.length ? "; por último, os níveis medidos até 1 MeV acima do mais alto calculado (" + window.mcNiveis.fonte +
            "), tracejados os de J^π não firme" : "; sem níveis medidos deste núcleo nos dados da página") +
          ". Energia de excitação na vertical, a mesma escala nas colunas. Setas: as transições E2 entre os estados calculados aqui, de largura 1 px por " +
          E2_POR_PIXEL + " e² fm⁴ de B(E2) (no mínimo 0,5 px; sem seta abaixo de " + BE2_MINIMO + " e² fm⁴); ao lado do Jπ calculado, Q em e fm².",
          el("span", { classe: "ic-frase", id: "ic-regra-forma" }, " " + r.em.regra_forma),
          r.em.forma ? el("strong", { classe: "ic-frase", id: "ic-forma" }, " " + r.em.forma) : null)));
      resultado.replaceChildren(...partes);
    }
    calcular.addEventListener("click", () => {
      if (IC.rodando) return;
      if (!est) {
        calcular.disabled = true;
        estimativa.textContent = "Carregando o módulo de cálculo e estimando o tamanho…";
        pedir({ tipo: "estima", z, a }).then((m) => {
          est = m.r;
          IC.estimativa = est;
          calcular.disabled = false;
          if (!est.ok) {
            estimativa.textContent = est.erro;
            calcular.disabled = true;
            return;
          }
          estimativa.textContent = est.texto;
          preencher(est.orbitas);
          if (est.cabe) {
            calcular.textContent = "Começar o cálculo";
            calcular.focus();
          } else {
            calcular.disabled = true;
          }
        }, falhou);
        return;
      }
      IC.rodando = true;
      atualizar();
      calcular.disabled = true;
      andamento.hidden = false;
      barra.value = 0;
      residuo.textContent = "começando…";
      let r0 = null;
      const t0 = performance.now();
      pedir(pedido(), (produtos, res) => {
        // The residual falls about geometrically: the bar is the share of
        // the way, in log, from the first residual to the tolerance.
        if (r0 === null) r0 = Math.max(res, 1e-5);
        barra.value = Math.max(0, Math.min(1, Math.log(r0 / Math.max(res, 1e-6)) / Math.log(r0 / 1e-6)));
        residuo.textContent = "resíduo " + res.toExponential(1).replace(".", ",") + " MeV (meta 1e-6), " + produtos + " produtos H·v, " +
          ((performance.now() - t0) / 1000).toFixed(0) + " s";
      }).then((m) => {
        IC.rodando = false;
        andamento.hidden = true;
        calcular.disabled = false;
        calcular.textContent = "Calcular de novo";
        if (!m.r.ok) {
          estimativa.textContent = m.r.erro;
          return;
        }
        IC.resultado = m.r;
        IC.ms = m.ms;
        estimativa.textContent = est.texto;
        desenhar(m.r, m.ms);
      }, falhou);
    });
    parar.addEventListener("click", () => {
      pararIc();
      calcular.focus();
    });
    return el("section", { classe: "ic ic-aqui", id: "ic-aqui" },
      el("h4", null, "Calcular aqui"),
      el("p", null, "A mistura de configurações de " + nome + " calculada neste navegador pelo mesmo código C++ de camadas_ic, compilado para WebAssembly e rodando à parte: a página segue respondendo, e o cálculo pode ser parado. Limite do navegador: bases de até 700 000 estados."),
      controles, el("div", { classe: "ic-linha" }, calcular, estimativa), andamento, resultado);
  }

  function avisar(aviso) {
    api.atual = null;
    escolha.hidden = true;
    corpoPainel.replaceChildren(el("p", { classe: "sem-nucleo" }, aviso));
  }

  $("busca").addEventListener("submit", (ev) => {
    ev.preventDefault();
    const r = buscar($("busca-nucleo").value);
    if (r.i !== undefined) mostrar(r.i, "busca");
    else avisoBusca.textContent = r.aviso;
  });

  // ---- the calculations of the terminal (terminal.js tells them)
  const historico = $("historico");
  window.addEventListener("mc-calculo", (ev) => {
    const { z, a, valido } = ev.detail;
    let i;
    if (!valido) avisar("Z = " + z + ", A = " + a + ": o programa respondeu “Valor invalido para Z e/ou A”; o modelo não cobre este núcleo.");
    else if ((i = porZA.get(z * 1000 + a)) === undefined) avisar("Z = " + z + ", A = " + a + ": o modelo calculou, mas o NUBASE2020 não tem o estado fundamental deste núcleo.");
    else mostrar(i, "terminal");
    const nome = i !== undefined ? texto(nucleos[i], "nome") : "Z = " + z + ", A = " + a;
    const b = el("button", { type: "button" }, nome);
    b.addEventListener("click", () => (i !== undefined ? mostrar(i, "historico") : avisar(semDados(z, a))));
    historico.hidden = false;
    historico.querySelector("ol").prepend(el("li", null, b));
  });

  // ---- clicks on the figures: exactly the nucleus under the pointer; where
  // points of the Schmidt diagram overlap, a choice among them.
  function pontoEm(p) {
    const u = p.querySelector("use");
    return [Number(u.getAttribute("x")), Number(u.getAttribute("y"))];
  }
  document.addEventListener("click", (ev) => {
    const alvo = ev.target.closest && ev.target.closest("svg [data-nucleo]");
    if (!alvo) return;
    const i = porNome.get(alvo.dataset.nucleo);
    if (i === undefined) return;
    if (alvo.classList.contains("ponto")) {
      const [x, y] = pontoEm(alvo);
      const juntos = [...alvo.parentNode.querySelectorAll(".ponto")].filter((p) => {
        const [px, py] = pontoEm(p);
        return Math.abs(px - x) < 5 && Math.abs(py - y) < 5;
      });
      if (juntos.length > 1) {
        escolha.replaceChildren(el("p", null, "Há " + juntos.length + " núcleos neste ponto:"));
        for (const p of juntos) {
          const b = el("button", { type: "button" }, p.dataset.nucleo);
          b.addEventListener("click", () => mostrar(porNome.get(p.dataset.nucleo), "figura"));
          escolha.append(b);
        }
        escolha.hidden = false;
        $("painel").scrollIntoView({ block: "nearest" });
        return;
      }
    }
    mostrar(i, "figura");
  });

  // ---- the table: all rows in the data, only those in view in the DOM
  const tabela = $("tabela");
  const caixa = $("caixa-tabela");
  const corpo = tabela.tBodies[0];
  const titulos = Array.from(tabela.tHead.rows[0].cells);
  const colunas = titulos.map((th) => ({
    campo: th.dataset.campo,
    ordem: th.dataset.ordem || th.dataset.campo,
    num: th.dataset.tipo === "num",
    th,
  }));
  const textos = nucleos.map((x) => colunas.map((c) => dobrar(texto(x, c.campo))).join("\u0001"));
  const ordem = new Intl.Collator("pt", { numeric: true, sensitivity: "base" });
  let ordenados = nucleos.map((_, i) => i);
  let vistos = ordenados;
  let altura = 0;

  // A number column sorts by the number the data give (the measured moment
  // by its one signed reading, a nucleus by its place in NUBASE2020); an
  // empty cell has none.
  function valorOrdem(i, c) {
    const x = nucleos[i];
    if (c.num) return numero(x, c.ordem);
    const v = texto(x, c.ordem);
    return v === "" ? null : v;
  }
  let coluna = -1, subindo = true;
  colunas.forEach((c, k) => {
    c.th.addEventListener("click", () => {
      subindo = coluna === k ? !subindo : true;
      coluna = k;
      const chaves = nucleos.map((_, i) => valorOrdem(i, c));
      const base = nucleos.map((_, i) => i);
      // Ties keep the data's order, so that a second click reverses exactly;
      // empty cells go last either way.
      base.sort((a, b) => {
        const va = chaves[a], vb = chaves[b];
        if (va === null || vb === null) return va === vb ? a - b : va === null ? 1 : -1;
        const d = c.num ? va - vb : ordem.compare(va, vb);
        return (subindo ? d : -d) || a - b;
      });
      ordenados = base;
      for (const t of titulos) t.removeAttribute("aria-sort");
      c.th.setAttribute("aria-sort", subindo ? "ascending" : "descending");
      $("ordem-aviso").textContent = "Tabela ordenada por " + c.th.textContent + (subindo ? ", crescente." : ", decrescente.");
      filtrar();
    });
  });

  const filtro = $("filtro");
  const classe = $("filtro-classe");
  const contagem = $("contagem");
  function filtrar() {
    const q = dobrar(filtro.value.trim());
    const k = classe.value;
    let so = null;
    if (q !== "") {
      const r = buscar(filtro.value);
      if (r.i !== undefined) so = r.i;
    }
    vistos = ordenados.filter((i) => (!k || texto(nucleos[i], "classe") === k) &&
      (so !== null ? i === so : !q || textos[i].includes(q)));
    contagem.textContent = vistos.length + " de " + nucleos.length + " estados fundamentais";
    caixa.scrollTop = 0;
    desenhar();
  }

  function linhaHtml(i) {
    const x = nucleos[i];
    const tr = document.createElement("tr");
    tr.dataset.k = texto(x, "classe");
    tr.dataset.i = i;
    for (const c of colunas) {
      const td = document.createElement("td");
      const v = texto(x, c.campo);
      if (c.campo === "nome") {
        td.className = "k";
        td.append(el("button", { type: "button", classe: "ver" }, v));
      } else {
        td.textContent = v;
        if (v.length > 12) td.title = v;
      }
      if (c.num) td.classList.add("num");
      tr.append(td);
    }
    return tr;
  }
  function espaco(h) {
    const tr = document.createElement("tr");
    tr.className = "espaco";
    tr.setAttribute("aria-hidden", "true");
    const td = document.createElement("td");
    td.colSpan = colunas.length;
    td.style.height = h + "px";
    tr.append(td);
    return tr;
  }
  let desenhados = [-1, -1];
  function desenhar(forcar = true) {
    if (altura === 0) {
      corpo.replaceChildren(linhaHtml(vistos.length ? vistos[0] : 0));
      altura = corpo.rows[0].getBoundingClientRect().height || 24;
    }
    const cab = tabela.tHead.getBoundingClientRect().height;
    const de = Math.max(0, Math.floor((caixa.scrollTop - cab) / altura) - 15);
    const ate = Math.min(vistos.length, de + Math.ceil(caixa.clientHeight / altura) + 30);
    if (!forcar && de === desenhados[0] && ate === desenhados[1]) return;
    desenhados = [de, ate];
    const f = document.createDocumentFragment();
    if (de > 0) f.append(espaco(de * altura));
    for (let r = de; r < ate; r++) f.append(linhaHtml(vistos[r]));
    if (ate < vistos.length) f.append(espaco((vistos.length - ate) * altura));
    corpo.replaceChildren(f);
  }
  let pedido = false;
  caixa.addEventListener("scroll", () => {
    if (pedido) return;
    pedido = true;
    requestAnimationFrame(() => {
      pedido = false;
      desenhar(false);
    });
  });
  corpo.addEventListener("click", (ev) => {
    const tr = ev.target.closest("tr[data-i]");
    if (tr) mostrar(Number(tr.dataset.i), "tabela");
  });
  filtro.addEventListener("input", filtrar);
  classe.addEventListener("change", filtrar);

  const api = {
    atual: null,
    // The last estimate and result of "Calcular aqui", as the library gave
    // them (src/ic/servico.h), and whether a run is going.
    ic: IC,
    mostrar: (i) => mostrar(i, "api"),
    buscar,
    // Who answers the search: "c++" (the lookup's module) or "indice".
    busca: null,
    linhas: () => vistos.map((i) => ({
      nome: texto(nucleos[i], "nome"),
      k: texto(nucleos[i], "classe"),
      celulas: colunas.map((c) => texto(nucleos[i], c.campo)),
      v: colunas.map((c) => { const v = valorOrdem(i, c); return v === null ? "" : String(v); }),
    })),
  };
  window.paginaMedidas = api;
  filtrar();
  // Until a calculation or a search names one, the panel shows the
  // nucleus of the dialogue's own example, 57Fe, when the data hold it.
  const inicial = porNome.get("57Fe");
  if (inicial !== undefined) mostrar(inicial, "inicio");
  // The page is ready once the lookup's module answers, when it has one.
  const pronta = () => {
    api.busca = moduloBusca ? "c++" : "indice";
    window.dispatchEvent(new Event("mc-pagina-pronta"));
  };
  if (typeof window.criarBusca === "function") {
    window.criarBusca({ print: () => {}, printErr: () => {} }).then((M) => {
      moduloBusca = M;
      pronta();
    }, pronta);
  } else {
    pronta();
  }
}

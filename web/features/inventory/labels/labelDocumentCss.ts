import type { LabelDetail, LabelFormat } from './labelFormats';

export const LABEL_SCREEN_CSS = `@media screen {
  html { background: #dfe5e2; }
  body { padding: 18px; }
  .sheet { display: flex; flex-direction: column; align-items: center; gap: 14px; }
}`;

interface DetailRules {
  gap: string;
  padding: string;
  small: string;
  strong: string;
  b: string;
  span?: string;
  barcode: string;
}

const DETAIL_RULES: Record<LabelDetail, DetailRules> = {
  full: { gap: '1.5mm', padding: '5mm', small: '7pt', strong: '10pt', b: '14pt', span: '8pt', barcode: '9mm' },
  condensed: { gap: '1mm', padding: '4mm', small: '6.5pt', strong: '9pt', b: '12pt', span: '7.5pt', barcode: '8mm' },
  minimal: { gap: '0.8mm', padding: '2.5mm 3mm', small: '6pt', strong: '7.5pt', b: '10pt', barcode: '7mm' },
};

export const LABEL_DETAIL_CSS: Record<LabelDetail, string> = Object.fromEntries(
  Object.entries(DETAIL_RULES).map(([detail, rules]) => {
    const oneLine = detail === 'minimal' ? ' white-space: nowrap; overflow: hidden; text-overflow: ellipsis;' : '';
    const span = rules.span ? `\n.label span { font-size: ${rules.span}; }` : '';
    const css = `.label { gap: ${rules.gap}; padding: ${rules.padding}; }
.label small { font-size: ${rules.small}; }
.label strong { font-size: ${rules.strong};${oneLine} }
.label b { font-size: ${rules.b}; }${span}
.bars { height: ${rules.barcode}; }`;
    return [detail, css];
  }),
) as Record<LabelDetail, string>;

function pageCss(format: LabelFormat): string {
  const sheet = format.sheet;
  if (!sheet) {
    return `@page { size: ${format.width} ${format.height}; margin: 0; }
.label + .label { break-before: page; }
@media screen { .label { background: #fff; box-shadow: 0 2px 10px rgba(23, 33, 29, 0.18); } }`;
  }
  return `@page { size: letter; margin: ${sheet.pageMargin}; }
.page { display: grid; grid-template-columns: repeat(${sheet.columns}, ${format.width}); grid-auto-rows: ${format.height}; align-content: start; }
.page + .page { break-before: page; }
.page .label { outline: 0.25mm dashed #9aa5a0; outline-offset: -0.125mm; }
@media screen { .page { width: 8.5in; min-height: 11in; padding: ${sheet.pageMargin}; background: #fff; box-shadow: 0 2px 10px rgba(23, 33, 29, 0.18); } }`;
}

/** The whole style sheet of a label document in one format. */
export function labelDocumentCss(format: LabelFormat): string {
  return `* { box-sizing: border-box; }
html, body { margin: 0; padding: 0; font-family: Arial, sans-serif; color: #17211d; }
.label { width: ${format.width}; height: ${format.height}; display: grid; grid-template-columns: 1fr; align-content: start; overflow: hidden; break-inside: avoid; }
.label small { color: #16875e; font-weight: bold; text-transform: uppercase; }
.bars { display: block; width: 100%; max-width: 90mm; fill: #111; }
${LABEL_DETAIL_CSS[format.detail]}
${pageCss(format)}
${LABEL_SCREEN_CSS}`;
}

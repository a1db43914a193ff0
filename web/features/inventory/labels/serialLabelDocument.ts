import { translate } from '../../../core/i18n/translate';
import { escapeHtml } from './escapeHtml';
import { labelBody } from './labelBody';
import { labelDocumentCss } from './labelDocumentCss';
import { DEFAULT_LABEL_FORMAT, labelFormatOf, type LabelFormatId } from './labelFormats';
import type { SerialLabelSet } from './SerialLabelSet';

function pagesOf(labels: string[], perPage: number): string[][] {
  const pages: string[][] = [];
  for (let start = 0; start < labels.length; start += perPage) pages.push(labels.slice(start, start + perPage));
  return pages;
}

/** A self-contained printable page: one label a page on roll formats, full Letter pages on sheets. */
export function serialLabelDocument(set: SerialLabelSet, formatId: LabelFormatId = DEFAULT_LABEL_FORMAT): string {
  const format = labelFormatOf(formatId);
  const labels = set.serialNumbers.map(
    (serial, index) => `<article class="label">${labelBody(set, serial, index + 1, format.detail)}</article>`,
  );
  const sheet = format.sheet;
  const content = sheet
    ? pagesOf(labels, sheet.columns * sheet.rows)
        .map((page) => `<section class="page">${page.join('')}</section>`)
        .join('')
    : labels.join('');
  const title = escapeHtml(translate('inventory', 'labels.document.title', { sku: set.sku }));
  return `<!doctype html>
<html lang="${escapeHtml(document.documentElement.lang || 'en')}">
<head>
<meta charset="utf-8">
<title>${title}</title>
<style>
${labelDocumentCss(format)}
</style>
</head>
<body><main class="sheet" data-format="${format.id}">${content}</main></body>
</html>`;
}

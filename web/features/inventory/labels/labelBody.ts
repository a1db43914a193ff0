import { translate } from '../../../core/i18n/translate';
import { barcodeSvg } from './barcodeSvg';
import { escapeHtml } from './escapeHtml';
import type { LabelDetail } from './labelFormats';
import type { SerialLabelSet } from './SerialLabelSet';

const text = (key: string, values?: Record<string, unknown>) => escapeHtml(translate('inventory', `labels.document.${key}`, values));

/** The inside of one `article.label`; `index` counts from 1 in the printed list. */
export function labelBody(set: SerialLabelSet, serial: string, index: number, detail: LabelDetail): string {
  const core = `<strong>${escapeHtml(set.productName)}</strong><b>${escapeHtml(serial)}</b>${barcodeSvg(serial)}`;
  if (detail === 'minimal') return core;
  const caption = `<small>${text('storeSerial')}</small>`;
  const sku = text('sku', { sku: set.sku });
  const unit = text('unit', { index, count: set.serialNumbers.length });
  const model = set.modelSerial ? `<span>${text('modelSerial', { serial: set.modelSerial })}</span>` : '';
  if (detail === 'condensed') return `${caption}${core}<span>${sku} · ${unit}</span>${model}`;
  return `${caption}${core}<span>${sku}</span>${model}<span>${unit}</span>`;
}

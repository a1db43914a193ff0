import { translate } from '../../../core/i18n/translate';
import { code128Bars } from '../../../core/documents/code128Bars';
import { escapeHtml } from './escapeHtml';

const BAR_HEIGHT = 48;

/** Stretches to the label's CSS size; the bars keep their module proportions across the width. */
export function barcodeSvg(value: string): string {
  const { rects, width } = code128Bars(value);
  const label = escapeHtml(translate('inventory', 'labels.document.barcode', { value }));
  const bars = rects.map((rect) => `<rect x="${rect.x}" y="0" width="${rect.width}" height="${BAR_HEIGHT}"/>`).join('');
  return `<svg class="bars" viewBox="0 0 ${width} ${BAR_HEIGHT}" preserveAspectRatio="none" role="img" aria-label="${label}" xmlns="http://www.w3.org/2000/svg">${bars}</svg>`;
}

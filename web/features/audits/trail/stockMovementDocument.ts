import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import { translate } from '../../../core/i18n/translate';
import type { Store } from '../../../core/session/Store';
import { formatAuditDate } from '../section/formatAuditDate';
import type { TrailEvent } from './TrailEvent';

const MUTED = '#57655f';
const BRAND = '#16875e';
const text = (key: string, values?: Record<string, string | number>) => translate('audit', `pdf.${key}`, values);
const SEVERITY_KEYS: Record<string, string> = { Normal: 'normal', Warning: 'warning', Adjustment: 'adjustment', Critical: 'critical' };
const severityLabel = (severity: string) => (SEVERITY_KEYS[severity] ? translate('audit', `severity.${SEVERITY_KEYS[severity]}`) : severity);

export const stockMovementFileName = (event: TrailEvent): string => `stock-movement-${event.id}.pdf`;

function facts(event: TrailEvent) {
  const rows: Array<[string, string, boolean]> = [
    [text('event'), event.eventType, true],
    [text('action'), event.action, false],
    [text('severity'), severityLabel(event.severity), false],
    [text('performedBy'), event.performedBy, false],
    [text('product'), event.product, true],
    [text('sku'), event.sku, false],
    [text('location'), event.location, false],
    [text('detail'), event.detail, false],
  ];
  return {
    table: {
      widths: [110, '*'],
      body: rows.map(([label, value, bold]) => [
        { text: label, color: MUTED, margin: [6, 6, 6, 6] },
        { text: value || '—', bold, margin: [6, 6, 6, 6] },
      ]),
    },
    layout: {
      hLineWidth: (i: number) => (i === 0 ? 0 : 0.6),
      vLineWidth: () => 0,
      hLineColor: () => '#dfe5e2',
    },
    margin: [0, 0, 0, 22],
  };
}

function changeLog(event: TrailEvent) {
  if (!event.changes.length) return { text: text('noChanges'), italics: true, color: MUTED };
  const head = ['field', 'before', 'after'].map((key) => ({ text: text(key).toUpperCase(), bold: true, fontSize: 8, color: MUTED, fillColor: '#eef2f0' }));
  return {
    table: {
      widths: ['*', '*', '*'],
      headerRows: 1,
      body: [head, ...event.changes.map((change) => [{ text: change.field, bold: true }, { text: change.previous, color: MUTED }, { text: change.next }])],
    },
  };
}

/** The one-page document of one trail event. */
export function stockMovementDocument(event: TrailEvent, store: Pick<Store, 'name'>) {
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 56],
    info: { title: text('title', { id: event.id }) },
    defaultStyle: { font: 'Roboto', fontSize: 10, lineHeight: 1.25, color: '#17211d' },
    footer: (page: number, pages: number) => ({
      columns: [
        { text: text('footer', { id: event.id }), color: '#9aa6a1' },
        { text: text('page', { page, pages }), alignment: 'right', color: '#9aa6a1' },
      ],
      fontSize: 8,
      margin: [48, 20, 48, 0],
    }),
    content: [
      {
        columns: [
          { stack: [...documentBrandHeader(store.name), { text: [store.name, text('module')].join(' · '), fontSize: 9, color: MUTED }] },
          {
            stack: [
              { text: text('heading'), bold: true, fontSize: 16, color: BRAND },
              { text: `#${event.id}`, bold: true },
              { text: formatAuditDate(event.timestamp, true), fontSize: 9, color: MUTED },
            ],
            alignment: 'right',
          },
        ],
      },
      { canvas: [{ type: 'line', x1: 0, y1: 0, x2: 516, y2: 0, lineWidth: 1.5, lineColor: BRAND }], margin: [0, 14, 0, 16] },
      facts(event),
      { text: text('changeLog'), bold: true, fontSize: 9, color: MUTED, margin: [0, 0, 0, 6] },
      changeLog(event),
    ],
  };
}

import { documentBrandHeader } from '../../../core/branding/documentBrandHeader';
import { translate } from '../../../core/i18n/translate';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { formatUpdatedAt } from '../model/formatUpdatedAt';
import { stockStatusLabel } from '../model/stockStatusLabel';
import type { ProductSheetInput } from './ProductSheetInput';
import { serialColumns, sheetSerials } from './sheetSerials';

const MUTED = '#57655f';
const LABEL_FILL = '#f3f6f5';

const text = (key: string, values?: Record<string, unknown>) => translate('inventory', `pdf.${key}`, values);

function orNotSpecified(value: string | undefined): string {
  return value?.trim() || text('notSpecified');
}

function fieldRows(input: ProductSheetInput): [string, string][] {
  const { product } = input;
  const inTransit = input.inTransit ?? 0;
  return [
    ['sku', product.sku],
    ['modelNumber', orNotSpecified(product.modelNumber)],
    ['modelSerial', orNotSpecified(product.serialNumber)],
    ['barcode', orNotSpecified(product.barcode)],
    ['category', orNotSpecified(product.category)],
    ['brand', orNotSpecified(product.brand)],
    ['color', orNotSpecified(product.color)],
    ['supplier', orNotSpecified(product.supplier)],
    ['shelf', orNotSpecified(product.location)],
    ['availableUnits', String(product.quantity)],
    ['inTransit', String(inTransit)],
    ['totalUnits', String(product.quantity + inTransit)],
    ['reorderPoint', String(product.reorderPoint ?? 0)],
    ['price', product.unitPrice === undefined || product.unitPrice === null ? text('notSpecified') : usdFormatter.format(product.unitPrice)],
    ['status', stockStatusLabel(product.status)],
    ['updated', formatUpdatedAt(product.updatedAt)],
  ];
}

function serialBlock(serials: string[]): object {
  if (serials.length === 0) return { text: text('noSerials'), italics: true, color: '#78847f' };
  return {
    columns: serialColumns(serials).map((column) => ({ width: '*', ul: column })),
    columnGap: 16,
    fontSize: 9,
  };
}

/** The pdfmake definition of a one-product sheet: letterhead, name, description, fields, unit serials. */
export function productSheetDocument(input: ProductSheetInput): object {
  const { product, store } = input;
  const serials = sheetSerials(input);
  const storeLine = [store.name, store.location].filter((part) => part.trim() !== '').join(' · ');
  return {
    pageSize: 'LETTER',
    pageMargins: [48, 48, 48, 54],
    info: { title: `${product.sku} - ${product.name}` },
    defaultStyle: { font: 'Roboto', fontSize: 10, color: '#17211d', lineHeight: 1.2 },
    footer: () => ({
      text: text('footer', { sku: product.sku }),
      alignment: 'center',
      color: '#8a9791',
      fontSize: 8,
      margin: [0, 18, 0, 0],
    }),
    content: [
      {
        columns: [
          { stack: [...documentBrandHeader(store.name), { text: storeLine, color: MUTED, fontSize: 9 }] },
          {
            stack: [
              { text: text('heading'), bold: true, color: '#08764f', fontSize: 12 },
              { text: product.sku, bold: true },
            ],
            alignment: 'right',
          },
        ],
      },
      { text: product.name, bold: true, fontSize: 20, margin: [0, 24, 0, 4] },
      { text: product.description?.trim() || text('noDescription'), color: MUTED, margin: [0, 0, 0, 18] },
      {
        table: {
          widths: [130, '*'],
          body: fieldRows(input).map(([key, value]) => [
            { text: text(`fields.${key}`), bold: true, color: MUTED, fillColor: LABEL_FILL },
            { text: value },
          ]),
        },
        layout: 'lightHorizontalLines',
      },
      { text: text('serials', { count: serials.length }), bold: true, fontSize: 12, margin: [0, 22, 0, 8] },
      serialBlock(serials),
    ],
  };
}

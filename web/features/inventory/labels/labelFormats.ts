export type LabelPrinterKind = 'label' | 'sheet';
export type LabelDetail = 'minimal' | 'condensed' | 'full';

export interface LabelSheetLayout {
  columns: number;
  rows: number;
  /** CSS margin of the Letter page. */
  pageMargin: string;
}

export interface LabelFormat {
  id: string;
  printer: LabelPrinterKind;
  name: string;
  /** CSS lengths, written into the document as they stand. */
  width: string;
  height: string;
  detail: LabelDetail;
  sheet?: LabelSheetLayout;
}

const SHEET_MARGIN = '0.5in 0.25in';

/** In the order every list of formats shows them. */
export const labelFormats = [
  { id: 'ql-62x29', printer: 'label', name: 'Brother QL 62 x 29 mm (DK-11209)', width: '62mm', height: '29mm', detail: 'minimal' },
  { id: 'ql-62x100', printer: 'label', name: 'Brother QL 62 x 100 mm (DK-11202)', width: '62mm', height: '100mm', detail: 'full' },
  { id: '4x6', printer: 'label', name: '4 x 6 in', width: '4in', height: '6in', detail: 'full' },
  { id: '80x58', printer: 'label', name: '80 x 58 mm', width: '80mm', height: '58mm', detail: 'full' },
  {
    id: 'letter-10',
    printer: 'sheet',
    name: '10 per sheet (4 x 2 in)',
    width: '4in',
    height: '2in',
    detail: 'condensed',
    sheet: { columns: 2, rows: 5, pageMargin: SHEET_MARGIN },
  },
  {
    id: 'letter-6',
    printer: 'sheet',
    name: '6 per sheet (4 x 3.33 in)',
    width: '4in',
    height: 'calc(10in / 3)',
    detail: 'full',
    sheet: { columns: 2, rows: 3, pageMargin: SHEET_MARGIN },
  },
] as const satisfies readonly LabelFormat[];

export type LabelFormatId = (typeof labelFormats)[number]['id'];

export const DEFAULT_LABEL_FORMAT: LabelFormatId = '80x58';

export function isLabelFormat(value: unknown): value is LabelFormatId {
  return labelFormats.some((format) => format.id === value);
}

export function formatsForPrinter(kind: LabelPrinterKind): LabelFormatId[] {
  return labelFormats.filter((format) => format.printer === kind).map((format) => format.id);
}

export function labelFormatOf(id: LabelFormatId): LabelFormat {
  return labelFormats.find((format) => format.id === id)!;
}

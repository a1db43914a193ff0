/** A line as the editor holds it: amounts typed as text until the totals parse them. */
export interface EditorLine {
  product_id: string;
  product_name: string;
  serial_numbers: string[];
  quantity: number | '';
  unit_price: number | '';
  msrp: number | '';
  subtotal: number;
  available?: number;
  [extra: string]: unknown;
}

export const emptyEditorLine = (): EditorLine => ({
  product_id: '',
  product_name: '',
  serial_numbers: [],
  quantity: 1,
  unit_price: '',
  msrp: '',
  subtotal: 0,
});

/** A reusable invoice line that is not an inventory product. */
export interface CustomItem {
  id: string;
  name: string;
  unitPrice: number;
}

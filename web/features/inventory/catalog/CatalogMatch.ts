/** What a catalogue knows of a barcode, for the product drawer to fill in. */
export interface CatalogMatch {
  name: string;
  brand?: string;
  modelNumber?: string;
  category?: string;
  description?: string;
  /** Only the demo catalogue knows colours. */
  color?: string;
  barcode?: string;
  /** Only the demo catalogue proposes prices. */
  suggestedPrice?: number;
  imageUrl?: string;
  /** Display name of the catalogue that answered. */
  source: string;
}

/** One picture of a catalogue record; sizes only when the provider gives finite numbers. */
export interface CatalogImage {
  full: string;
  thumb?: string;
  width?: number;
  height?: number;
  isMain?: true;
}

export interface CatalogSpec {
  group: string;
  name: string;
  value: string;
}

export interface CatalogMedia {
  url: string;
  type: string;
  description?: string;
}

export type CatalogSource = 'icecat' | 'serpapi-homedepot' | 'manual';

/** A product as any catalogue provider answers it; optional fields are absent, never empty texts. */
export interface CatalogRecord {
  source: CatalogSource;
  brand: string;
  title: string;
  gallery: CatalogImage[];
  specs: CatalogSpec[];
  multimedia: CatalogMedia[];
  fetchedAt: string;
  gtin?: string;
  externalId?: string;
  productName?: string;
  mpn?: string;
  category?: string;
  shortDescription?: string;
  longDescription?: string;
  primaryImage?: CatalogImage;
}

export interface CatalogQuery {
  brand?: string;
  model?: string;
  gtin?: string;
}

export interface CatalogProvider {
  id: string;
  label: string;
  isConfigured: boolean;
  lookup: (query: CatalogQuery) => Promise<CatalogRecord>;
}

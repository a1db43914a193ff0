/** A decoded image ready to embed in a document: a data URL and its natural size in pixels. */
export interface BrandLogoImage {
  dataUrl: string;
  width: number;
  height: number;
}

/** The business as it heads every generated document. */
export interface DocumentBrand {
  name: string;
  logo?: BrandLogoImage;
  /** Address lines, city line, phone and e-mail line, tax id line. */
  details: string[];
}

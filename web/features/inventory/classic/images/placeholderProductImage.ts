const SVG =
  '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400" role="img" aria-hidden="true">' +
  '<rect width="400" height="400" fill="#e5e7eb"/>' +
  '<rect x="90" y="110" width="220" height="180" rx="12" fill="#f3f4f6" stroke="#9ca3af" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' +
  '<circle cx="150" cy="165" r="20" fill="#9ca3af"/>' +
  '<path d="M110 270 L175 205 L225 255 L265 220 L290 250 L290 278 L110 278 Z" fill="#9ca3af"/>' +
  '</svg>';

/** The picture shown for a product without a photo, or whose photo cannot be loaded. */
export const PLACEHOLDER_PRODUCT_IMAGE = `data:image/svg+xml,${encodeURIComponent(SVG)}`;

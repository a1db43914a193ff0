/** A picture chosen for a product that does not exist yet; the caller uploads it after the create. */
export interface PendingImage {
  id: string;
  previewUrl: string;
  file: File;
}

/** What a waiver prints about its issuer. */
export interface WaiverStoreInfo {
  name: string;
  location: string;
  /** The workspace's business name, else the store's. */
  business: string;
}

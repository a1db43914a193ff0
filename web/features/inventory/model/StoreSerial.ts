/** The store's own serial of one physical unit. */
export interface StoreSerial {
  id: string;
  storeSerial: string;
}

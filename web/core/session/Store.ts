/** The suite's unit of scope: every domain service is made for one store. */
export interface Store {
  /** Local services key their data by it. */
  id: string;
  name: string;
  shortName: string;
  location: string;
  state?: string;
  warehouse: string;
  /** Share of the sample stock a demo store holds. */
  inventoryFactor: number;
  revenueFactor: number;
  /** Remote services scope their requests by it. */
  apiLocationId?: string;
  isPrimary?: boolean;
  address?: string;
  phone?: string;
}

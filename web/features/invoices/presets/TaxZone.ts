/** A sales-tax zone: a state's ("std:" + code) or one the user saved. */
export interface TaxZone {
  id: string;
  name: string;
  /** Percent: 7.25 is 7.25 %. */
  rate: number;
}

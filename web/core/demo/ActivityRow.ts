/** One line of the dashboard's activity table; in demo mode the screens write them (`recordLocalActivity`). */
export interface ActivityRow {
  /** Display text: a clock time for today, else a short date and time. */
  time: string;
  activity: string;
  /** An invoice, shipment or customer number, a SKU, or an entity label. */
  reference: string;
  /** The person, "API key" or "Unknown user". */
  user: string;
  /** "Completed", "Pending", "In transit", "Open" or another text. */
  status: string;
  /** The service's entity type, such as "Invoice", "Waiver", "Return", "Customer", "TenantInventory". */
  entityType?: string;
  entityId?: string;
  /** Of a row from the service's log: the moment (ISO) and the action, so the table shows them in the interface's language. */
  at?: string;
  action?: string;
  /** Of a log entry without a person: which of the two fixed names `user` holds. */
  unnamedActor?: UnnamedActor;
}

export type UnnamedActor = 'apiKey' | 'unknownUser';

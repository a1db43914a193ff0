/** One entry of the service's activity log, as the wire carries it (the fields read). */
export interface ActivityLogEntry {
  actor_name?: string | null;
  actor_identity: string;
  created_at: string;
  entity_type: string;
  entity_id: string;
  entity_label?: string | null;
  action: string;
}

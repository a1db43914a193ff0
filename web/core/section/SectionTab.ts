export interface SectionTab<Value extends string> {
  value: Value;
  label: string;
  count: number;
  /** Shown on hover, e.g. what the status means. */
  title?: string;
}

export interface SectionTab<Value extends string> {
  value: Value;
  label: string;
  /** Left out where a tab names a choice rather than a share of the rows. */
  count?: number;
  /** Shown on hover, e.g. what the status means. */
  title?: string;
}

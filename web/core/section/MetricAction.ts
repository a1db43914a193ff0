/** What a clickable card does: it becomes a button named by `label`, styled by the section's `className`. */
export interface MetricAction {
  label: string;
  className: string;
  onClick: () => void;
}

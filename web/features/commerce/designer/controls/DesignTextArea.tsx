export function DesignTextArea({ value, onChange, maxLength, rows = 3, placeholder, label }: { value: string; onChange: (text: string) => void; maxLength: number; rows?: number; placeholder?: string; label?: string }) {
  return <textarea value={value} rows={rows} maxLength={maxLength} placeholder={placeholder} aria-label={label} onChange={(event) => onChange(event.target.value)} />;
}

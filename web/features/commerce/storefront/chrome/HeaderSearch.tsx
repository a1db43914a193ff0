import { Search } from 'lucide-react';
import type { FormEvent } from 'react';
import { useStorefront } from '../app/StorefrontContext';

const LABEL = 'Search products';

export interface HeaderSearchProps {
  value: string;
  onChange(value: string): void;
  className: string;
}

/** A search form of the header or the drawer; both share one typed value. Empty words list every product. */
export function HeaderSearch({ value, onChange, className }: HeaderSearchProps) {
  const { router } = useStorefront();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    router.navigate({ name: 'search', q: value.trim() });
  };
  return (
    <form role="search" className={`sf-search ${className}`} onSubmit={submit}>
      <Search aria-hidden size={17} className="sf-search-icon" />
      <input type="search" aria-label={LABEL} placeholder={LABEL} value={value} onChange={(event) => onChange(event.target.value)} />
    </form>
  );
}

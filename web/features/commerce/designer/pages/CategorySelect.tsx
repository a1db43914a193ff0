import { CommerceSelect } from '../../kit/CommerceSelect';
import type { CatalogCategory } from '../../model/catalog';
import { choiceOptions } from './choiceOptions';

export function CategorySelect({ value, categories, onChange, label }: { value: string | null; categories: readonly CatalogCategory[]; onChange: (id: string) => void; label?: string }) {
  const choices = categories.map((category) => ({ value: category.id, label: `${category.name} (${category.productCount})` }));
  return <CommerceSelect label={label} value={value ?? ''} onChange={onChange} options={choiceOptions('Choose a category…', choices, value, (id) => `Unknown category (${id})`)} />;
}

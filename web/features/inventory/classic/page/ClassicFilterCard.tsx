import { Search } from 'lucide-react';
import type { ClassicCategory } from '../api/ClassicCategory';

interface ClassicFilterCardProps {
  search: string;
  onSearch: (text: string) => void;
  category: string;
  onCategory: (name: string) => void;
  categories: ClassicCategory[];
  categoriesLoading: boolean;
  categoriesError: string | null;
}

export function ClassicFilterCard(props: ClassicFilterCardProps) {
  const { search, onSearch, category, onCategory, categories, categoriesLoading, categoriesError } = props;
  return (
    <div className="grid gap-4 rounded-xl border border-slate-200 bg-white p-5 shadow-sm md:grid-cols-2">
      <div className="flex flex-col gap-1">
        <label htmlFor="search" className="text-sm font-medium text-slate-700">
          Search
        </label>
        <div className="relative">
          <Search size={16} aria-hidden="true" className="absolute left-3 top-1/2 -translate-y-1/2 text-slate-400" />
          <input
            id="search"
            type="text"
            value={search}
            onChange={(event) => onSearch(event.target.value)}
            placeholder="Search by name, SKU, model serial, or store serial..."
            className="w-full rounded-lg border border-slate-300 py-2 pl-9 pr-3 text-sm"
          />
        </div>
      </div>
      <div className="flex flex-col gap-1">
        <label htmlFor="category" className="text-sm font-medium text-slate-700">
          Category
        </label>
        <select
          id="category"
          value={category}
          disabled={categoriesLoading}
          onChange={(event) => onCategory(event.target.value)}
          className="rounded-lg border border-slate-300 px-3 py-2 text-sm"
        >
          <option value="all">All Categories</option>
          {categories.map((entry) => (
            <option key={entry.category_id} value={entry.name}>
              {entry.name}
            </option>
          ))}
        </select>
        {categoriesError && <p className="text-xs text-red-600">Categories could not be loaded. You can still view all products.</p>}
        <p className="text-xs text-slate-500">{`Showing: ${category === 'all' ? 'All Categories' : category}`}</p>
      </div>
    </div>
  );
}

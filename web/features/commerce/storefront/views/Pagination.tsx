import { ChevronLeft, ChevronRight } from 'lucide-react';
import { pageCount, paginationItems } from './paginationItems';

interface PaginationProps {
  page: number;
  pageSize: number;
  total: number;
  onChange(page: number): void;
}

export function Pagination({ page, pageSize, total, onChange }: PaginationProps) {
  const pages = pageCount(total, pageSize);
  if (pages === 1) return null;
  return (
    <nav className="sf-pagination" aria-label="Pagination">
      <button type="button" className="sf-page-button" aria-label="Previous page" disabled={page <= 1} onClick={() => onChange(page - 1)}>
        <ChevronLeft size={16} aria-hidden="true" />
      </button>
      {paginationItems(page, pages).map((item, index) =>
        item === 'gap' ? (
          <span key={`gap-${index}`} className="sf-page-gap" aria-hidden="true">
            …
          </span>
        ) : (
          <button
            key={item}
            type="button"
            className="sf-page-button"
            aria-current={item === page ? 'page' : undefined}
            onClick={() => onChange(item)}
          >
            {item}
          </button>
        ),
      )}
      <button type="button" className="sf-page-button" aria-label="Next page" disabled={page >= pages} onClick={() => onChange(page + 1)}>
        <ChevronRight size={16} aria-hidden="true" />
      </button>
    </nav>
  );
}

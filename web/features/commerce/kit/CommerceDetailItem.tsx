import type { ReactNode } from 'react';

export function CommerceDetailItem({ icon, label, value, wide = false }: { icon: ReactNode; label: string; value: ReactNode; wide?: boolean }) {
  return (
    <div className={wide ? 'detail-item wide' : 'detail-item'}>
      <span className="detail-icon" aria-hidden="true">
        {icon}
      </span>
      <div>
        <span className="detail-label">{label}</span>
        <strong className="detail-value">{value}</strong>
      </div>
    </div>
  );
}

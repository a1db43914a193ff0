import { ArrowDown, ArrowUp, Copy, GripVertical, Trash2 } from 'lucide-react';
import type { HTMLAttributes, ReactNode } from 'react';
import { DesignIconButton } from '../../kit/DesignIconButton';
import type { StorefrontSection } from '../../storefront/model/sections';
import { SECTION_CATALOG } from '../model/sectionCatalog';
import { sectionSummary } from '../model/sectionSummary';
import { SECTION_ICONS } from './sectionIcons';

interface SectionRowProps {
  section: StorefrontSection;
  open: boolean;
  hasIssues: boolean;
  first: boolean;
  last: boolean;
  canDuplicate: boolean;
  dropTarget: boolean;
  handleProps: HTMLAttributes<HTMLSpanElement>;
  rowProps: HTMLAttributes<HTMLLIElement>;
  onToggle: () => void;
  onMoveUp: () => void;
  onMoveDown: () => void;
  onDuplicate: () => void;
  onRemove: () => void;
  children?: ReactNode;
}

export function SectionRow(props: SectionRowProps) {
  const { section, open, hasIssues, dropTarget, handleProps, rowProps, children } = props;
  const Icon = SECTION_ICONS[section.type];
  const className = ['dz-section-row', open ? 'open' : '', dropTarget ? 'drop-target' : ''].filter(Boolean).join(' ');
  return (
    <li className={className} data-section-id={section.id} {...rowProps}>
      <div className="dz-section-line">
        <span className="dz-drag-handle" title="Drag to reorder" aria-label="Drag to reorder" {...handleProps}>
          <GripVertical size={16} aria-hidden="true" />
        </span>
        <button type="button" className="dz-section-main" aria-expanded={open} onClick={props.onToggle}>
          <Icon size={16} aria-hidden="true" />
          <span className="dz-section-text">
            <strong>{SECTION_CATALOG[section.type].label}</strong>
            <small>{sectionSummary(section)}</small>
          </span>
          {hasIssues ? <span className="dz-fix-badge">Fix</span> : null}
        </button>
        <div className="dz-section-tools">
          <DesignIconButton label="Move up" icon={<ArrowUp size={15} aria-hidden="true" />} disabled={props.first} onClick={props.onMoveUp} />
          <DesignIconButton label="Move down" icon={<ArrowDown size={15} aria-hidden="true" />} disabled={props.last} onClick={props.onMoveDown} />
          <DesignIconButton label="Duplicate" icon={<Copy size={15} aria-hidden="true" />} disabled={!props.canDuplicate} onClick={props.onDuplicate} />
          <DesignIconButton danger label="Remove" icon={<Trash2 size={15} aria-hidden="true" />} onClick={props.onRemove} />
        </div>
      </div>
      {children}
    </li>
  );
}

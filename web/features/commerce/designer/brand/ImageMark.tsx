import { Globe2 } from 'lucide-react';
import { nameInitials } from '../../kit/commerceFormat';
import { ABSOLUTE_URL_PATTERN } from '../model/designLimits';

/** The image at a URL once it is an absolute http(s) address; else the initials of `name`, or a globe without any. */
export function ImageMark({ url, name, className }: { url: string; name?: string; className: string }) {
  const address = url.trim();
  if (ABSOLUTE_URL_PATTERN.test(address)) return <img className={className} src={address} alt="" />;
  const initials = name ? nameInitials(name) : '';
  return (
    <span className={`${className} dz-mark-empty`} aria-hidden="true">
      {initials || <Globe2 size={18} />}
    </span>
  );
}

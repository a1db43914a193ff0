/** The kinds every domain service sorts its failures into; a domain may add its own codes beside them. */
export type ServiceErrorKind = 'NOT_FOUND' | 'CONFLICT' | 'INVALID_TRANSITION' | 'VALIDATION' | 'UNAVAILABLE';

const KIND_BY_STATUS: Readonly<Record<number, ServiceErrorKind>> = {
  400: 'VALIDATION',
  404: 'NOT_FOUND',
  409: 'CONFLICT',
  422: 'VALIDATION',
};

/** The kind of a failure by its answer's status; no answer, or any other status, is UNAVAILABLE. */
export function serviceErrorKindOf(status: number | undefined): ServiceErrorKind {
  return (status !== undefined && KIND_BY_STATUS[status]) || 'UNAVAILABLE';
}

// The virtual pager: the pager side of the programming link.
namespace kpps::sim {}
